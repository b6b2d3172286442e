// The radix-2 complex transform of the S parameters. Standard C++ only.
#pragma once

// In place on data[1] .. data[2 nn] (nn complex points, real part at 2s + 1 and imaginary part
// at 2s + 2; nn a power of two): X(k) = sum over n of x(n) e^(+2 pi i n k / nn), in natural
// order and without normalisation. Single precision, the twiddle factor advanced by recurrence.
void ComplexFft(float* data, int nn);
