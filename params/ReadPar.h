// One circuit's parameter set: read from a parameter file (or the default set when the file is
// missing) and written back in the same text format. All members are public; callers read and
// write them by name.
#pragma once

#include <string>

#include "Capacities.h"
#include "Types.h"

class CReadPar {
public:
    // How the construction ended. Only a set read whole may be used or written back as a file's
    // contents; a default set stands for a missing file; a stopped set showed its message and
    // holds only what was read before the failing check.
    enum ReadStatus { READ_WHOLE = 0, READ_DEFAULT = 1, READ_STOPPED = 2 };

    // `bytesRead`, when given, receives the file's contents that a set read whole was made of
    // (nothing for any other set), so that a caller can pass on exactly what it checked.
    explicit CReadPar(CString fileName, std::string* bytesRead = nullptr);
    // The default set bound to the file name, whatever the file holds; nothing is read.
    struct DefaultSet {};
    CReadPar(CString fileName, DefaultSet);
    virtual ~CReadPar();
    CReadPar(const CReadPar&) = delete;
    CReadPar& operator=(const CReadPar&) = delete;

    // Writes the whole set to file_name; 1 when written, 0 (after its message) when not.
    int Write();

    CString file_name;
    int debug_flag = 0;
    int file_opened = 0;
    int begin_header = 1856;
    int end_header = 6581;
    int read_status = READ_STOPPED;

    int imax = 0, jmax = 0, kmax = 0;
    int nmax = 0;

    int deltax_no = 0;
    int deltax_limit = kDeltaCapacity;
    int* deltax_is = nullptr;
    int* deltax_ie = nullptr;
    float* deltax = nullptr;
    int deltay_no = 0;
    int deltay_limit = kDeltaCapacity;
    int* deltay_js = nullptr;
    int* deltay_je = nullptr;
    float* deltay = nullptr;
    int deltaz_no = 0;
    int deltaz_limit = kDeltaCapacity;
    int* deltaz_ks = nullptr;
    int* deltaz_ke = nullptr;
    float* deltaz = nullptr;

    float dt = 0.0f;

    int diel_no = 0;
    int diel_limit = kDielectricCapacity;
    int* diel_type = nullptr;

    int diel_normal_no = 0;
    int diel_normal_limit = kDielectricBoxCapacity;
    int* diel_no_normal_is = nullptr;
    int* diel_no_normal_ie = nullptr;
    int* diel_no_normal_js = nullptr;
    int* diel_no_normal_je = nullptr;
    int* diel_no_normal_ks = nullptr;
    int* diel_no_normal_ke = nullptr;
    float* diel_no_normal_eps_E = nullptr;
    float* diel_no_normal_loss_E = nullptr;
    float* diel_no_normal_mu_H = nullptr;
    float* diel_no_normal_loss_H = nullptr;

    int diel_cyn_no_x = 0;
    int diel_cyn_limit_x = kDielectricCylinderCapacity;
    float* diel_cyn_jc_x = nullptr;
    float* diel_cyn_kc_x = nullptr;
    float* diel_cyn_radius_x = nullptr;
    int* diel_cyn_is_x = nullptr;
    int* diel_cyn_ie_x = nullptr;
    float* diel_cyn_eps_x_E = nullptr;
    float* diel_cyn_loss_x_E = nullptr;
    float* diel_cyn_mu_x_H = nullptr;
    float* diel_cyn_loss_x_H = nullptr;

    int diel_cyn_no_y = 0;
    int diel_cyn_limit_y = kDielectricCylinderCapacity;
    float* diel_cyn_ic_y = nullptr;
    float* diel_cyn_kc_y = nullptr;
    float* diel_cyn_radius_y = nullptr;
    int* diel_cyn_js_y = nullptr;
    int* diel_cyn_je_y = nullptr;
    float* diel_cyn_eps_y_E = nullptr;
    float* diel_cyn_loss_y_E = nullptr;
    float* diel_cyn_mu_y_H = nullptr;
    float* diel_cyn_loss_y_H = nullptr;

    int diel_cyn_no_z = 0;
    int diel_cyn_limit_z = kDielectricCylinderCapacity;
    float* diel_cyn_ic_z = nullptr;
    float* diel_cyn_jc_z = nullptr;
    float* diel_cyn_radius_z = nullptr;
    int* diel_cyn_ks_z = nullptr;
    int* diel_cyn_ke_z = nullptr;
    float* diel_cyn_eps_z_E = nullptr;
    float* diel_cyn_loss_z_E = nullptr;
    float* diel_cyn_mu_z_H = nullptr;
    float* diel_cyn_loss_z_H = nullptr;

    int pec_no = 0;
    int normal_pec_limit = kPecBoxCapacity;
    int pec_strip_limit_x = kPecStripCapacity;
    int pec_strip_limit_y = kPecStripCapacity;
    int pec_strip_limit_z = kPecStripCapacity;
    int** normal_pec_i = nullptr;
    int** normal_pec_j = nullptr;
    int** normal_pec_k = nullptr;
    int* m_pec_strip_no_maxrmal_x_i = nullptr;
    int* m_pec_strip_no_maxrmal_x_j1 = nullptr;
    int* m_pec_strip_no_maxrmal_x_j2 = nullptr;
    int* m_pec_strip_no_maxrmal_x_k1 = nullptr;
    int* m_pec_strip_no_maxrmal_x_k2 = nullptr;
    int* m_pec_strip_no_maxrmal_y_i1 = nullptr;
    int* m_pec_strip_no_maxrmal_y_i2 = nullptr;
    int* m_pec_strip_no_maxrmal_y_j = nullptr;
    int* m_pec_strip_no_maxrmal_y_k1 = nullptr;
    int* m_pec_strip_no_maxrmal_y_k2 = nullptr;
    int* m_pec_strip_no_maxrmal_z_i1 = nullptr;
    int* m_pec_strip_no_maxrmal_z_i2 = nullptr;
    int* m_pec_strip_no_maxrmal_z_j1 = nullptr;
    int* m_pec_strip_no_maxrmal_z_j2 = nullptr;
    int* m_pec_strip_no_maxrmal_z_k = nullptr;
    int** PEC_i_temp = nullptr;
    int** PEC_j_temp = nullptr;
    int** PEC_k_temp = nullptr;
    int normal_pec_no = 0;
    int pec_strip_no_x = 0;
    int pec_strip_no_y = 0;
    int pec_strip_no_z = 0;

    int PEC_cyn_no_x = 0;
    int PEC_cyn_limit_x = kPecCylinderCapacity;
    float* PEC_cyn_jc_x = nullptr;
    float* PEC_cyn_kc_x = nullptr;
    float* PEC_cyn_radius_x = nullptr;
    int* PEC_cyn_is_x = nullptr;
    int* PEC_cyn_ie_x = nullptr;
    int PEC_cyn_no_y = 0;
    int PEC_cyn_limit_y = kPecCylinderCapacity;
    float* PEC_cyn_ic_y = nullptr;
    float* PEC_cyn_kc_y = nullptr;
    float* PEC_cyn_radius_y = nullptr;
    int* PEC_cyn_js_y = nullptr;
    int* PEC_cyn_je_y = nullptr;
    int PEC_cyn_no_z = 0;
    int PEC_cyn_limit_z = kPecCylinderCapacity;
    float* PEC_cyn_ic_z = nullptr;
    float* PEC_cyn_jc_z = nullptr;
    float* PEC_cyn_radius_z = nullptr;
    int* PEC_cyn_ks_z = nullptr;
    int* PEC_cyn_ke_z = nullptr;

    int source_no = 0;
    int source_limit = kSourceCapacity;
    int** source_prop = nullptr;    // [51][10]
    float** waveform_prop = nullptr; // [51][3]

    int abc_type = 1;
    int pml_layers = 6;

    int observe_no = 0;
    int observe_limit = kObservationCapacity;
    int** observe_prop = nullptr; // [51][7]
    int progress_point_1 = 0;
    int progress_point_2 = 0;

    int Res_no = 0;
    int Res_limit = kLumpedCapacity;
    int** Res_prop = nullptr; // [31][8]
    int Cap_no = 0;
    int Cap_limit = kLumpedCapacity;
    int** Cap_prop = nullptr; // [31][8]

    int radiation_pattern_flag = 0;
    int radiation_pattern_freq_no = 0;
    int radiation_pattern_freq_limit = kPatternFrequencyCapacity;
    float* radiation_pattern_freq = nullptr;
    int radiation_pattern_cut_no = 0;
    int radiation_pattern_cut_limit = kPatternCutCapacity;
    int* radiation_pattern_cut = nullptr;
    int virtual_box_is = 0, virtual_box_ie = 0;
    int virtual_box_js = 0, virtual_box_je = 0;
    int virtual_box_ks = 0, virtual_box_ke = 0;

    int field_plot_flag = 0;
    int field_plot_no = 0;
    int field_plot_limit = kFieldPlotCapacity;
    int** field_plot_prop = nullptr; // [21][2]
    float* field_plot_freq = nullptr;

    // Number of PEC items the corner arrays hold.
    static constexpr int kPecItemLimit = kPecItemCapacity;

private:
    bool allocate();
    void release();
    void buildDefaultSet();
};
