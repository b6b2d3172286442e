// Resource ids of the program: menus, commands, dialogs, status panes and strings.
#pragma once

#include "AfxRes.h"

// Templates and the main resource set (menu, accelerators, toolbar, icon, document string).
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDR_QUINTATYPE = 128;
inline constexpr UINT IDD_PROGRESS = 159;
inline constexpr UINT IDB_DOMAIN = 195;   // the picture of the Domain page
inline constexpr UINT IDD_DOMAIN = 197;   // parameter sheet: the Domain page
inline constexpr UINT IDD_SIMULATION_OPTION = 205;
inline constexpr UINT IDD_QUIT = 208;
inline constexpr UINT IDD_SAVE_CHANGE = 209;
inline constexpr UINT IDD_SIMULATION_STOP = 212;
inline constexpr UINT IDD_CIRCUIT_VIEW_CONTROL = 214;
inline constexpr UINT IDD_LAYER_CHANGE = 219;
inline constexpr UINT IDD_PARAMETER_VIEW = 164;
inline constexpr UINT IDD_DELTA = 143;        // parameter sheet: the Delta page
inline constexpr UINT IDD_DELTA_DELETE = 133; // its delete confirmation
inline constexpr UINT IDB_DELTA_X = 186;      // the Delta page's pictures of the three axes
inline constexpr UINT IDB_DELTA_Y = 187;
inline constexpr UINT IDB_DELTA_Z = 188;
inline constexpr UINT IDD_SOURCE = 163;        // parameter sheet: the Source page
inline constexpr UINT IDD_SOURCE_DELETE = 161; // its delete confirmation
inline constexpr UINT IDD_OBSERVATION = 154;        // parameter sheet: the Observation page
inline constexpr UINT IDD_OBSERVATION_DELETE = 150; // its delete confirmation
inline constexpr UINT IDD_DEVICE = 192;           // parameter sheet: the Device page
inline constexpr UINT IDD_RESISTOR_DELETE = 160;  // its delete confirmations
inline constexpr UINT IDD_CAPACITOR_DELETE = 131;
inline constexpr UINT IDB_RESISTOR = 193; // the Device page's element symbols
inline constexpr UINT IDB_CAPACITOR = 194;
inline constexpr UINT IDD_RADIATION_PATTERN = 211;        // parameter sheet: the Radiation Pattern page
inline constexpr UINT IDD_RADIATION_PATTERN_DELETE = 216; // its delete confirmation
inline constexpr UINT IDB_RADIATION_PATTERN = 215;        // its picture of the box and of phi
inline constexpr UINT IDD_FIELD_PLOT = 218;        // parameter sheet: the Field Plot page
inline constexpr UINT IDD_FIELD_PLOT_DELETE = 217; // its delete confirmation

// Controls of the templates. Plain int, as the templates and GetDlgItem take them.
inline constexpr int IDC_STOP = 1090;            // progress: "Stop"
inline constexpr int IDC_PARAMETER = 1091;       // progress: "Parameter"
inline constexpr int IDC_GRAPH_FRAME = 1092;     // progress: the frame the response pane covers
inline constexpr int IDC_CIRCUIT = 1169;         // progress: which circuit runs
inline constexpr int IDC_LAYER_NO = 1177;        // change layer: the plane list
inline constexpr int IDC_MAIN_CIRCUIT = 1295;    // simulation option
inline constexpr int IDC_REFERENCE_CIRCUIT = 1296;
inline constexpr int IDC_CURRENT_LAYER = 1336;   // change layer
inline constexpr int IDC_MAX_LAYER = 1337;
// Domain page.
inline constexpr int IDC_MUR = 1000;             // first of the ABC radio group
inline constexpr int IDC_PML = 1001;
inline constexpr int IDC_PML_LAYERS = 1002;
inline constexpr int IDC_ABC_GROUP = 1003;
inline constexpr int IDC_IMAX = 1049;
inline constexpr int IDC_JMAX = 1050;
inline constexpr int IDC_KMAX = 1051;
inline constexpr int IDC_NMAX = 1052;
inline constexpr int IDC_DEBUG_FLAG = 1053;
// Delta page, per axis: Number edit and its "Change", No edit, list box, Begin, End and Size
// edits, item "Change" and "Delete".
inline constexpr int IDC_DELTA_X_NUMBER = 1019;
inline constexpr int IDC_DELTA_X_NUMBER_CHANGE = 1020;
inline constexpr int IDC_DELTA_X_NO = 1022;
inline constexpr int IDC_DELTA_X_LIST = 1021;
inline constexpr int IDC_DELTA_X_BEGIN = 1023;
inline constexpr int IDC_DELTA_X_END = 1012;
inline constexpr int IDC_DELTA_X_SIZE = 1014;
inline constexpr int IDC_DELTA_X_CHANGE = 1024;
inline constexpr int IDC_DELTA_X_DELETE = 1025;
inline constexpr int IDC_DELTA_Y_NUMBER = 1026;
inline constexpr int IDC_DELTA_Y_NUMBER_CHANGE = 1027;
inline constexpr int IDC_DELTA_Y_NO = 1028;
inline constexpr int IDC_DELTA_Y_LIST = 1029;
inline constexpr int IDC_DELTA_Y_BEGIN = 1032;
inline constexpr int IDC_DELTA_Y_END = 1013;
inline constexpr int IDC_DELTA_Y_SIZE = 1015;
inline constexpr int IDC_DELTA_Y_CHANGE = 1030;
inline constexpr int IDC_DELTA_Y_DELETE = 1031;
inline constexpr int IDC_DELTA_Z_NUMBER = 1033;
inline constexpr int IDC_DELTA_Z_NUMBER_CHANGE = 1034;
inline constexpr int IDC_DELTA_Z_NO = 1035;
inline constexpr int IDC_DELTA_Z_LIST = 1036;
inline constexpr int IDC_DELTA_Z_BEGIN = 1039;
inline constexpr int IDC_DELTA_Z_END = 1016;
inline constexpr int IDC_DELTA_Z_SIZE = 1017;
inline constexpr int IDC_DELTA_Z_CHANGE = 1037;
inline constexpr int IDC_DELTA_Z_DELETE = 1038;
// Source page: the selector lists Type, PO and Waveform, the six index edits, the band edits,
// the No and Number edits, the list box and the buttons.
inline constexpr int IDC_SOURCE_PO = 1019;
inline constexpr int IDC_SOURCE_WAVEFORM = 1020;
inline constexpr int IDC_SOURCE_START = 1021;
inline constexpr int IDC_SOURCE_STOP = 1022;
inline constexpr int IDC_SOURCE_NUMBER = 1107;
inline constexpr int IDC_SOURCE_NUMBER_CHANGE = 1108;
inline constexpr int IDC_SOURCE_CHANGE = 1109;
inline constexpr int IDC_SOURCE_DELETE = 1110;
inline constexpr int IDC_SOURCE_LIST = 1111;
inline constexpr int IDC_SOURCE_NO = 1112;
inline constexpr int IDC_SOURCE_TYPE = 1113;
inline constexpr int IDC_SOURCE_IS = 1114;
inline constexpr int IDC_SOURCE_IE = 1115;
inline constexpr int IDC_SOURCE_JS = 1116;
inline constexpr int IDC_SOURCE_JE = 1117;
inline constexpr int IDC_SOURCE_KS = 1118;
inline constexpr int IDC_SOURCE_KE = 1119;
// Observation page: the Progress check box, Number edit and its "Change", the list box, the No
// edit, the component list, the six index edits, item "Change" and "Delete".
inline constexpr int IDC_OBSERVATION_PROGRESS = 1057;
inline constexpr int IDC_OBSERVATION_NUMBER = 1058;
inline constexpr int IDC_OBSERVATION_NUMBER_CHANGE = 1059;
inline constexpr int IDC_OBSERVATION_LIST = 1060;
inline constexpr int IDC_OBSERVATION_NO = 1061;
inline constexpr int IDC_OBSERVATION_PO = 1062;
inline constexpr int IDC_OBSERVATION_IS = 1063;
inline constexpr int IDC_OBSERVATION_IE = 1064;
inline constexpr int IDC_OBSERVATION_JS = 1065;
inline constexpr int IDC_OBSERVATION_JE = 1066;
inline constexpr int IDC_OBSERVATION_KS = 1067;
inline constexpr int IDC_OBSERVATION_KE = 1068;
inline constexpr int IDC_OBSERVATION_CHANGE = 1069;
inline constexpr int IDC_OBSERVATION_DELETE = 1070;
// Device page, per list: Number edit and its "Change", No edit, list box, direction list,
// value edit, the six index edits, item "Change" and "Delete".
inline constexpr int IDC_RESISTOR_NUMBER = 1093;
inline constexpr int IDC_RESISTOR_NUMBER_CHANGE = 1094;
inline constexpr int IDC_RESISTOR_NO = 1096;
inline constexpr int IDC_RESISTOR_LIST = 1095;
inline constexpr int IDC_RESISTOR_PO = 1097;
inline constexpr int IDC_RESISTOR_VALUE = 1098;
inline constexpr int IDC_RESISTOR_IS = 1099;
inline constexpr int IDC_RESISTOR_IE = 1100;
inline constexpr int IDC_RESISTOR_JS = 1101;
inline constexpr int IDC_RESISTOR_JE = 1102;
inline constexpr int IDC_RESISTOR_KS = 1103;
inline constexpr int IDC_RESISTOR_KE = 1104;
inline constexpr int IDC_RESISTOR_CHANGE = 1105;
inline constexpr int IDC_RESISTOR_DELETE = 1106;
inline constexpr int IDC_CAPACITOR_NUMBER = 1004;
inline constexpr int IDC_CAPACITOR_NUMBER_CHANGE = 1005;
inline constexpr int IDC_CAPACITOR_NO = 1006;
inline constexpr int IDC_CAPACITOR_LIST = 1007;
inline constexpr int IDC_CAPACITOR_PO = 1010;
inline constexpr int IDC_CAPACITOR_VALUE = 1011;
inline constexpr int IDC_CAPACITOR_IS = 1012;
inline constexpr int IDC_CAPACITOR_IE = 1013;
inline constexpr int IDC_CAPACITOR_JS = 1014;
inline constexpr int IDC_CAPACITOR_JE = 1015;
inline constexpr int IDC_CAPACITOR_KS = 1016;
inline constexpr int IDC_CAPACITOR_KE = 1017;
inline constexpr int IDC_CAPACITOR_CHANGE = 1008;
inline constexpr int IDC_CAPACITOR_DELETE = 1009;
// Radiation Pattern page: the flag, the Virtual Box edits, and per list (frequencies, cuts) the
// list box, No edit, value edit, item "Change" and "Delete", Number edit and its "Change".
inline constexpr int IDC_CALCULATE_RADIATION_PATTERN = 1324;
inline constexpr int IDC_VIRTUAL_BOX_IMIN = 1072;
inline constexpr int IDC_VIRTUAL_BOX_IMAX = 1073;
inline constexpr int IDC_VIRTUAL_BOX_JMIN = 1074;
inline constexpr int IDC_VIRTUAL_BOX_JMAX = 1075;
inline constexpr int IDC_VIRTUAL_BOX_KMIN = 1076;
inline constexpr int IDC_VIRTUAL_BOX_KMAX = 1077;
inline constexpr int IDC_FREQUENCY_LIST = 1313;
inline constexpr int IDC_FREQUENCY_NO = 1312;
inline constexpr int IDC_FREQUENCY_VALUE = 1078;
inline constexpr int IDC_FREQUENCY_CHANGE = 1314;
inline constexpr int IDC_FREQUENCY_DELETE = 1315;
inline constexpr int IDC_FREQUENCY_NUMBER = 1316;
inline constexpr int IDC_FREQUENCY_NUMBER_CHANGE = 1322;
inline constexpr int IDC_CUT_LIST = 1317;
inline constexpr int IDC_CUT_NO = 1319;
inline constexpr int IDC_CUT_PHI = 1079;
inline constexpr int IDC_CUT_CHANGE = 1320;
inline constexpr int IDC_CUT_DELETE = 1321;
inline constexpr int IDC_CUT_NUMBER = 1318;
inline constexpr int IDC_CUT_NUMBER_CHANGE = 1323;
// Field Plot page: the flag, Number edit and its "Change", No edit, axis list, At and Freq
// edits, the list box, item "Change" and "Delete".
inline constexpr int IDC_PERFORM_FIELD_PLOT = 1325;
inline constexpr int IDC_FIELD_PLOT_NUMBER = 1326;
inline constexpr int IDC_FIELD_PLOT_NUMBER_CHANGE = 1327;
inline constexpr int IDC_FIELD_PLOT_NO = 1328;
inline constexpr int IDC_FIELD_PLOT_PO = 1329;
inline constexpr int IDC_FIELD_PLOT_AT = 1330;
inline constexpr int IDC_FIELD_PLOT_LIST = 1331;
inline constexpr int IDC_FIELD_PLOT_CHANGE = 1332;
inline constexpr int IDC_FIELD_PLOT_DELETE = 1333;
inline constexpr int IDC_FIELD_PLOT_FREQ = 1334;
// The parameter sheet's View button; the same number as the S Parameters command, so its click
// must stay inside the sheet.
inline constexpr int IDC_SHEET_VIEW = 32774;
// The structure viewers: the navigator panes' places and the plane steps.
inline constexpr int IDC_NAVIGATOR_Z = 1122;
inline constexpr int IDC_NAVIGATOR_Y = 1123;
inline constexpr int IDC_NAVIGATOR_X = 1124;
inline constexpr int IDC_PLANE_Z_UP = 1125;
inline constexpr int IDC_PLANE_Z_DOWN = 1126;
inline constexpr int IDC_PLANE_Y_UP = 1127;
inline constexpr int IDC_PLANE_Y_DOWN = 1128;
inline constexpr int IDC_PLANE_X_LEFT = 1129;
inline constexpr int IDC_PLANE_X_RIGHT = 1130;
// Circuit View Control.
inline constexpr int IDC_CVC_INDEX_I = 1298;
inline constexpr int IDC_CVC_IMAX = 1299;
inline constexpr int IDC_CVC_VIEW_X = 1300;
inline constexpr int IDC_CVC_INDEX_J = 1301;
inline constexpr int IDC_CVC_JMAX = 1302;
inline constexpr int IDC_CVC_VIEW_Y = 1303;
inline constexpr int IDC_CVC_INDEX_K = 1304;
inline constexpr int IDC_CVC_KMAX = 1305;
inline constexpr int IDC_CVC_VIEW_Z = 1306;
inline constexpr int IDC_CVC_ZOOM = 1307;
inline constexpr int IDC_CVC_PEC_CELLS = 1308;
inline constexpr int IDC_CVC_PEC_OUTLINE = 1309;
inline constexpr int IDC_CVC_DIELECTRICS = 1310;
inline constexpr int IDC_CVC_DIELECTRICS_OUTLINE = 1311;
inline constexpr int IDC_CVC_GRID = 1312;
inline constexpr int IDC_CVC_CIRCUIT = 1337;
// Structural View; it shares the navigator places and step buttons above.
inline constexpr int IDC_BIG_VIEW_FRAME = 1121;  // the frame the cross-section pane covers
inline constexpr int IDC_SVIEW_K = 1131;         // plane indices and the domain size
inline constexpr int IDC_SVIEW_J = 1132;
inline constexpr int IDC_SVIEW_I = 1133;
inline constexpr int IDC_SVIEW_KMAX = 1134;
inline constexpr int IDC_SVIEW_JMAX = 1135;
inline constexpr int IDC_SVIEW_IMAX = 1136;
inline constexpr int IDC_CURSOR_H = 1137;        // grid index under each cursor
inline constexpr int IDC_CURSOR_V = 1140;
inline constexpr int IDC_SVIEW_VIEW_Z = 1141;
inline constexpr int IDC_SVIEW_VIEW_Y = 1142;
inline constexpr int IDC_SVIEW_VIEW_X = 1143;
inline constexpr int IDC_SVIEW_SCROLL_H = 1144;
inline constexpr int IDC_SVIEW_SCROLL_V = 1145;
inline constexpr int IDC_SVIEW_ZOOM = 1147;
inline constexpr int IDC_CURSOR_SLIDER_H = 1152;
inline constexpr int IDC_CURSOR_SLIDER_V = 1153;
inline constexpr int IDC_SVIEW_PEC_CELLS = 1294;
inline constexpr int IDC_SVIEW_PEC_OUTLINE = 1295;
inline constexpr int IDC_SVIEW_DIELECTRICS = 1296;
inline constexpr int IDC_SVIEW_DIELECTRICS_OUTLINE = 1297;

// Status-bar panes.
inline constexpr UINT ID_INDICATOR_CURSOR = 101;
inline constexpr UINT ID_INDICATOR_TOOL = 102;
inline constexpr UINT ID_INDICATOR_ZOOM = 103;
inline constexpr UINT ID_INDICATOR_LAYER = 105;

// Strings.
inline constexpr UINT IDS_PARAMETER_SHEET = 106; // a parameter sheet's caption by resource

// The program's own commands.
inline constexpr UINT ID_SIMULATION_START = 32771;
inline constexpr UINT ID_POST_S_PARAMETERS = 32774;
inline constexpr UINT ID_POST_TIME_DOMAIN_WAVEFORM = 32775;
inline constexpr UINT ID_PARAMETER_MAIN_EDIT = 32776;
inline constexpr UINT ID_PARAMETER_REFERENCE_COPY = 32778;
inline constexpr UINT ID_PARAMETER_REFERENCE_EDIT = 32779;
inline constexpr UINT ID_FILE_EXPORT_AUTOCAD_DXF = 32781;
inline constexpr UINT ID_DRAW_RECTANGLE = 32783;
inline constexpr UINT ID_DRAW_TRIANGLE = 32784;
inline constexpr UINT ID_DRAW_POLYGON = 32785;
inline constexpr UINT ID_DRAW_CIRCLE = 32786;
inline constexpr UINT ID_DRAW_LINE = 32787;
inline constexpr UINT ID_VIEW_CIRCUIT_VIEW_CONTROL = 32792;
inline constexpr UINT ID_VIEW_ZOOM_IN = 32793;
inline constexpr UINT ID_VIEW_ZOOM_OUT = 32794;
inline constexpr UINT ID_VIEW_ZOOM = 32795;
inline constexpr UINT ID_POST_RADIATION_PATTERN = 32796;
inline constexpr UINT ID_POST_CURRENT = 32797;
inline constexpr UINT ID_DRAW_CHANGE_LAYER = 32798;
inline constexpr UINT ID_PARAMETER_MAIN_VIEW = 32799;
inline constexpr UINT ID_PARAMETER_REFERENCE_VIEW = 32800;

// The Post Processing dialog: the template, its controls and the curve legends 169 to 178.
inline constexpr UINT IDD_POST_PROCESSING = 168;
inline constexpr UINT IDB_PP_LEGEND_FIRST = 169;
inline constexpr int IDC_PP_GRAPH_FRAME = 1121;  // the frame the result graph covers
inline constexpr int IDC_PP_Y_MIN = 1138;        // window entries
inline constexpr int IDC_PP_Y_MAX = 1141;
inline constexpr int IDC_PP_CURSOR = 1152;       // cursor slider
inline constexpr int IDC_PP_X_LABEL = 1170;
inline constexpr int IDC_PP_Y_LABEL = 1171;
inline constexpr int IDC_PP_WINDOW_X_MIN = 1172; // window shown under and beside the graph
inline constexpr int IDC_PP_X_MIN = 1173;
inline constexpr int IDC_PP_X_MAX = 1174;
inline constexpr int IDC_PP_VIEW = 1175;
inline constexpr int IDC_PP_WINDOW_X_MAX = 1176;
inline constexpr int IDC_PP_WINDOW_Y_MIN = 1178;
inline constexpr int IDC_PP_WINDOW_Y_MAX = 1179;
inline constexpr int IDC_PP_RESET = 1180;
inline constexpr int IDC_PP_CURSOR_H = 1181;
inline constexpr int IDC_PP_CURSOR_V = 1182;
inline constexpr int IDC_PP_CURVE_LIST = 1183;

// "FDTD Parameters": a list box and a Close button; no command opens it.
inline constexpr UINT IDD_FDTD_PARAMETER = 149;
inline constexpr int IDC_FDTD_PARAMETER_LIST = 1055;
inline constexpr int IDC_FDTD_PARAMETER_CLOSE = 1056;

// The Copy Main -> Reference dialog: one check box per group of structure.
inline constexpr UINT IDD_REFERENCE_COPY = 203;
inline constexpr int IDC_COPY_DOMAIN_SIZE = 1283;
inline constexpr int IDC_COPY_NORMAL_PEC = 1286;
inline constexpr int IDC_COPY_PEC_STRIP_X = 1287;
inline constexpr int IDC_COPY_PEC_STRIP_Y = 1288;
inline constexpr int IDC_COPY_PEC_STRIP_Z = 1289;
inline constexpr int IDC_COPY_NORMAL_DIELECTRIC = 1290;
inline constexpr int IDC_COPY_CYLINDRICAL_PEC_X = 1291;
inline constexpr int IDC_COPY_ALL = 1292;
inline constexpr int IDC_COPY_CYLINDRICAL_PEC_Y = 1294;
inline constexpr int IDC_COPY_CYLINDRICAL_PEC_Z = 1295;
inline constexpr int IDC_COPY_CYLINDRICAL_DIELECTRIC_X = 1296;
inline constexpr int IDC_COPY_CYLINDRICAL_DIELECTRIC_Y = 1297;
inline constexpr int IDC_COPY_CYLINDRICAL_DIELECTRIC_Z = 1298;
inline constexpr int IDC_COPY_NONE = 1300;
inline constexpr int IDC_COPY_DEVICE = 1301;

// The Normal Dielectric page (box dielectrics) and its delete confirmation.
inline constexpr UINT IDD_NORMAL_DIELECTRIC = 146;
inline constexpr UINT IDD_NORMAL_DIELECTRIC_DELETE = 147;
inline constexpr UINT IDB_NORMAL_DIELECTRIC = 138; // a box in oblique view
inline constexpr int IDC_NORMAL_DIELECTRIC_NUMBER = 1037;
inline constexpr int IDC_NORMAL_DIELECTRIC_NUMBER_CHANGE = 1038;
inline constexpr int IDC_NORMAL_DIELECTRIC_LIST = 1039;
inline constexpr int IDC_NORMAL_DIELECTRIC_NO = 1040;
inline constexpr int IDC_NORMAL_DIELECTRIC_IS = 1041;
inline constexpr int IDC_NORMAL_DIELECTRIC_IE = 1042;
inline constexpr int IDC_NORMAL_DIELECTRIC_JS = 1043;
inline constexpr int IDC_NORMAL_DIELECTRIC_JE = 1044;
inline constexpr int IDC_NORMAL_DIELECTRIC_KS = 1045;
inline constexpr int IDC_NORMAL_DIELECTRIC_KE = 1046;
inline constexpr int IDC_NORMAL_DIELECTRIC_EPS = 1019;
inline constexpr int IDC_NORMAL_DIELECTRIC_LOSS = 1021;
inline constexpr int IDC_NORMAL_DIELECTRIC_CHANGE = 1047;
inline constexpr int IDC_NORMAL_DIELECTRIC_DELETE = 1048;

// The PEC strip page (strips normal to X, Y and Z) and its delete confirmation.
inline constexpr UINT IDD_PEC_STRIP = 199;
inline constexpr UINT IDD_PEC_STRIP_DELETE = 200;
inline constexpr UINT IDB_PEC_STRIP_X = 183; // a strip seen obliquely
inline constexpr UINT IDB_PEC_STRIP_Y = 181; // a strip seen face on
inline constexpr UINT IDB_PEC_STRIP_Z = 182; // a strip lying flat
inline constexpr int IDC_PEC_STRIP_X_NUMBER = 1250;
inline constexpr int IDC_PEC_STRIP_X_NUMBER_CHANGE = 1251;
inline constexpr int IDC_PEC_STRIP_X_LIST = 1252;
inline constexpr int IDC_PEC_STRIP_X_NO = 1253;
inline constexpr int IDC_PEC_STRIP_X_I = 1254;
inline constexpr int IDC_PEC_STRIP_X_J1 = 1255;
inline constexpr int IDC_PEC_STRIP_X_J2 = 1256;
inline constexpr int IDC_PEC_STRIP_X_K1 = 1257;
inline constexpr int IDC_PEC_STRIP_X_K2 = 1258;
inline constexpr int IDC_PEC_STRIP_X_CHANGE = 1259;
inline constexpr int IDC_PEC_STRIP_X_DELETE = 1260;
inline constexpr int IDC_PEC_STRIP_Y_NUMBER = 1261;
inline constexpr int IDC_PEC_STRIP_Y_NUMBER_CHANGE = 1262;
inline constexpr int IDC_PEC_STRIP_Y_LIST = 1263;
inline constexpr int IDC_PEC_STRIP_Y_NO = 1264;
inline constexpr int IDC_PEC_STRIP_Y_I1 = 1265;
inline constexpr int IDC_PEC_STRIP_Y_I2 = 1266;
inline constexpr int IDC_PEC_STRIP_Y_J = 1267;
inline constexpr int IDC_PEC_STRIP_Y_K1 = 1268;
inline constexpr int IDC_PEC_STRIP_Y_K2 = 1269;
inline constexpr int IDC_PEC_STRIP_Y_CHANGE = 1270;
inline constexpr int IDC_PEC_STRIP_Y_DELETE = 1271;
inline constexpr int IDC_PEC_STRIP_Z_NUMBER = 1272;
inline constexpr int IDC_PEC_STRIP_Z_NUMBER_CHANGE = 1273;
inline constexpr int IDC_PEC_STRIP_Z_NO = 1274;
inline constexpr int IDC_PEC_STRIP_Z_LIST = 1275;
inline constexpr int IDC_PEC_STRIP_Z_I1 = 1276;
inline constexpr int IDC_PEC_STRIP_Z_I2 = 1277;
inline constexpr int IDC_PEC_STRIP_Z_J1 = 1278;
inline constexpr int IDC_PEC_STRIP_Z_J2 = 1279;
inline constexpr int IDC_PEC_STRIP_Z_K = 1280;
inline constexpr int IDC_PEC_STRIP_Z_CHANGE = 1281;
inline constexpr int IDC_PEC_STRIP_Z_DELETE = 1282;

// The Normal PEC page (PEC solids of eight vertices) and its delete confirmation.
inline constexpr UINT IDD_NORMAL_PEC = 158;
inline constexpr UINT IDD_NORMAL_PEC_DELETE = 157;
inline constexpr UINT IDB_NORMAL_PEC = 140; // the solid with its vertices numbered
inline constexpr int IDC_NORMAL_PEC_NUMBER = 1082;
inline constexpr int IDC_NORMAL_PEC_NUMBER_CHANGE = 1083;
inline constexpr int IDC_NORMAL_PEC_LIST = 1084;
inline constexpr int IDC_NORMAL_PEC_NO = 1085;
inline constexpr int IDC_NORMAL_PEC_PO = 1086;
inline constexpr int IDC_NORMAL_PEC_P1 = 1087;
inline constexpr int IDC_NORMAL_PEC_P2 = 1013; // P2 .. P8 follow: 1013 .. 1019
inline constexpr int IDC_NORMAL_PEC_CHANGE = 1088;
inline constexpr int IDC_NORMAL_PEC_DELETE = 1089;

// The Cylindrical Dielectric page (dielectric cylinders normal to X, Y and Z) and its delete
// confirmation.
inline constexpr UINT IDD_CYLINDRICAL_DIELECTRIC = 144;
inline constexpr UINT IDD_CYLINDRICAL_DIELECTRIC_DELETE = 145;
inline constexpr UINT IDB_CYLINDER_X = 189; // a cylinder lying along x
inline constexpr UINT IDB_CYLINDER_Y = 190; // running into the page along y
inline constexpr UINT IDB_CYLINDER_Z = 191; // standing upright along z
inline constexpr int IDC_CYL_DIEL_X_NUMBER = 1026;
inline constexpr int IDC_CYL_DIEL_X_NUMBER_CHANGE = 1027;
inline constexpr int IDC_CYL_DIEL_X_LIST = 1028;
inline constexpr int IDC_CYL_DIEL_X_NO = 1029;
inline constexpr int IDC_CYL_DIEL_X_C1 = 1030;
inline constexpr int IDC_CYL_DIEL_X_C2 = 1018;
inline constexpr int IDC_CYL_DIEL_X_RADIUS = 1019;
inline constexpr int IDC_CYL_DIEL_X_L1 = 1031;
inline constexpr int IDC_CYL_DIEL_X_L2 = 1032;
inline constexpr int IDC_CYL_DIEL_X_EPS = 1033;
inline constexpr int IDC_CYL_DIEL_X_LOSS = 1034;
inline constexpr int IDC_CYL_DIEL_X_CHANGE = 1035;
inline constexpr int IDC_CYL_DIEL_X_DELETE = 1036;
inline constexpr int IDC_CYL_DIEL_Y_NUMBER = 1037;
inline constexpr int IDC_CYL_DIEL_Y_NUMBER_CHANGE = 1038;
inline constexpr int IDC_CYL_DIEL_Y_NO = 1039;
inline constexpr int IDC_CYL_DIEL_Y_LIST = 1040;
inline constexpr int IDC_CYL_DIEL_Y_CHANGE = 1041;
inline constexpr int IDC_CYL_DIEL_Y_DELETE = 1042;
inline constexpr int IDC_CYL_DIEL_Y_C1 = 1043;
inline constexpr int IDC_CYL_DIEL_Y_C2 = 1020;
inline constexpr int IDC_CYL_DIEL_Y_RADIUS = 1021;
inline constexpr int IDC_CYL_DIEL_Y_L1 = 1044;
inline constexpr int IDC_CYL_DIEL_Y_L2 = 1045;
inline constexpr int IDC_CYL_DIEL_Y_EPS = 1046;
inline constexpr int IDC_CYL_DIEL_Y_LOSS = 1047;
inline constexpr int IDC_CYL_DIEL_Z_NUMBER = 1048;
inline constexpr int IDC_CYL_DIEL_Z_NUMBER_CHANGE = 1049;
inline constexpr int IDC_CYL_DIEL_Z_NO = 1050;
inline constexpr int IDC_CYL_DIEL_Z_LIST = 1051;
inline constexpr int IDC_CYL_DIEL_Z_CHANGE = 1052;
inline constexpr int IDC_CYL_DIEL_Z_DELETE = 1053;
inline constexpr int IDC_CYL_DIEL_Z_C1 = 1054;
inline constexpr int IDC_CYL_DIEL_Z_C2 = 1022;
inline constexpr int IDC_CYL_DIEL_Z_RADIUS = 1023;
inline constexpr int IDC_CYL_DIEL_Z_L1 = 1055;
inline constexpr int IDC_CYL_DIEL_Z_L2 = 1056;
inline constexpr int IDC_CYL_DIEL_Z_EPS = 1057;
inline constexpr int IDC_CYL_DIEL_Z_LOSS = 1058;

// The Cylindrical PEC page (PEC cylinders normal to X, Y and Z) and its delete confirmation.
inline constexpr UINT IDD_CYLINDRICAL_PEC = 155;
inline constexpr UINT IDD_CYLINDRICAL_PEC_DELETE = 156;
inline constexpr int IDC_CYL_PEC_X_NUMBER = 1217;
inline constexpr int IDC_CYL_PEC_X_NUMBER_CHANGE = 1218;
inline constexpr int IDC_CYL_PEC_X_LIST = 1219;
inline constexpr int IDC_CYL_PEC_X_NO = 1220;
inline constexpr int IDC_CYL_PEC_X_C1 = 1221;
inline constexpr int IDC_CYL_PEC_X_C2 = 1222;
inline constexpr int IDC_CYL_PEC_X_RADIUS = 1223;
inline constexpr int IDC_CYL_PEC_X_L1 = 1224;
inline constexpr int IDC_CYL_PEC_X_L2 = 1225;
inline constexpr int IDC_CYL_PEC_X_CHANGE = 1226;
inline constexpr int IDC_CYL_PEC_X_DELETE = 1227;
inline constexpr int IDC_CYL_PEC_Y_NUMBER = 1228;
inline constexpr int IDC_CYL_PEC_Y_NUMBER_CHANGE = 1229;
inline constexpr int IDC_CYL_PEC_Y_LIST = 1231;
inline constexpr int IDC_CYL_PEC_Y_NO = 1230;
inline constexpr int IDC_CYL_PEC_Y_C1 = 1232;
inline constexpr int IDC_CYL_PEC_Y_C2 = 1233;
inline constexpr int IDC_CYL_PEC_Y_RADIUS = 1234;
inline constexpr int IDC_CYL_PEC_Y_L1 = 1235;
inline constexpr int IDC_CYL_PEC_Y_L2 = 1236;
inline constexpr int IDC_CYL_PEC_Y_CHANGE = 1237;
inline constexpr int IDC_CYL_PEC_Y_DELETE = 1238;
inline constexpr int IDC_CYL_PEC_Z_NUMBER = 1239;
inline constexpr int IDC_CYL_PEC_Z_NUMBER_CHANGE = 1240;
inline constexpr int IDC_CYL_PEC_Z_LIST = 1242;
inline constexpr int IDC_CYL_PEC_Z_NO = 1241;
inline constexpr int IDC_CYL_PEC_Z_C1 = 1243;
inline constexpr int IDC_CYL_PEC_Z_C2 = 1244;
inline constexpr int IDC_CYL_PEC_Z_RADIUS = 1245;
inline constexpr int IDC_CYL_PEC_Z_L1 = 1246;
inline constexpr int IDC_CYL_PEC_Z_L2 = 1247;
inline constexpr int IDC_CYL_PEC_Z_CHANGE = 1248;
inline constexpr int IDC_CYL_PEC_Z_DELETE = 1249;
