/*
 * Puts the points in bit-reversed order, then merges transforms of 1, 2, 4 and so on points in
 * place until one spans all nn; with nn = 1 the data stays as it is.
 */
#include "Fft.h"

#include <cmath>
#include <utility>

void ComplexFft(float* data, int nn)
{
    const int n = 2 * nn;
    int j = 1;
    for (int i = 1; i < n; i += 2) {
        if (j > i) {
            std::swap(data[j], data[i]);
            std::swap(data[j + 1], data[i + 1]);
        }
        // Adds one to j from its top bit down: with nn = 8, i = 3 meets j = 9, so points 1 and 4
        // trade places.
        int m = n / 2;
        while (m >= 2 && j > m) {
            j -= m;
            m /= 2;
        }
        j += m;
    }

    int mmax = 2;
    while (n > mmax) {
        const int istep = 2 * mmax;
        const float theta = 6.2831855f / float(mmax);
        float wtemp = float(std::sin(double(theta) / 2.0));
        // This is cos(theta) - 1 in half-angle form, which keeps digits that a subtraction would
        // lose at small theta.
        const float wpr = -2.0f * wtemp * wtemp;
        const float wpi = float(std::sin(double(theta)));
        float wr = 1.0f;
        float wi = 0.0f;
        for (int m = 1; m < mmax; m += 2) {
            for (int i = m; i <= n; i += istep) {
                const int k = i + mmax;
                const float tempr = wr * data[k] - wi * data[k + 1];
                const float tempi = wr * data[k + 1] + wi * data[k];
                data[k] = data[i] - tempr;
                data[k + 1] = data[i + 1] - tempi;
                data[i] += tempr;
                data[i + 1] += tempi;
            }
            // The wi update still needs the old wr.
            wtemp = wr;
            wr = wtemp * wpr - wi * wpi + wr;
            wi = wi * wpr + wtemp * wpi + wi;
        }
        mmax = istep;
    }
}
