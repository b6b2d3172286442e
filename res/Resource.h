// Resource ids of the program: menus, commands, dialogs, status panes and strings.
#pragma once

#include "AfxRes.h"

// Templates and the main resource set (menu, accelerators, toolbar, icon, document string).
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDR_QUINTATYPE = 128;
inline constexpr UINT IDD_PROGRESS = 159;
inline constexpr UINT IDD_SIMULATION_OPTION = 205;
inline constexpr UINT IDD_QUIT = 208;
inline constexpr UINT IDD_SAVE_CHANGE = 209;
inline constexpr UINT IDD_SIMULATION_STOP = 212;
inline constexpr UINT IDD_LAYER_CHANGE = 219;
inline constexpr UINT IDD_PARAMETER_VIEW = 164;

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
// Structural View; 1122 to 1130 serve the plane navigators and step buttons of both viewers.
inline constexpr int IDC_BIG_VIEW_FRAME = 1121;  // the frame the cross-section pane covers
inline constexpr int IDC_NAV_Z_FRAME = 1122;
inline constexpr int IDC_NAV_Y_FRAME = 1123;
inline constexpr int IDC_NAV_X_FRAME = 1124;
inline constexpr int IDC_PLANE_K_UP = 1125;
inline constexpr int IDC_PLANE_K_DOWN = 1126;
inline constexpr int IDC_PLANE_J_UP = 1127;
inline constexpr int IDC_PLANE_J_DOWN = 1128;
inline constexpr int IDC_PLANE_I_LEFT = 1129;
inline constexpr int IDC_PLANE_I_RIGHT = 1130;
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
