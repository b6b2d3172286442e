// The program's resources: menu, accelerators and toolbar 128, the string table and the dialog
// templates.
#pragma once

#include "Resource.h"
#include "Resources.h"

const MENUDEF& MainMenu();
const ACCELTABLE& MainAccelerators();
const TOOLBARDEF& MainToolBar();
const STRINGTABLE& StringTable();
// The string of an id, or "" when the table has none.
std::string LoadResString(UINT id);

// Hands every table above and every dialog template to the layer. It must run before the first
// window is made (the application's InitInstance, the window tests' main); running it again
// changes nothing.
void RegisterResources();
// The dialog templates alone (DialogTemplates.cpp).
void RegisterDialogTemplates();
// The bitmaps alone (Bitmaps.cpp).
void RegisterBitmaps();
// The Post Processing dialog's template (PostProcessingTemplate.cpp).
const DLGTEMPLATE& PostProcessingTemplate();
// The Copy Main -> Reference dialog's template (ReferenceCopyTemplate.cpp).
const DLGTEMPLATE& ReferenceCopyTemplate();
// The "FDTD Parameters" dialog's template (FDTDParameterTemplate.cpp).
const DLGTEMPLATE& FDTDParameterTemplate();
// The Delta page's template, its delete confirmation and its pictures (DeltaTemplates.cpp).
const DLGTEMPLATE& DeltaTemplate();
void RegisterDeltaResources();
// The structure pages' templates, delete confirmations and pictures (StructureTemplates.cpp).
void RegisterStructureResources();
// A list page's delete confirmation: the one shape with its id and caption.
DLGTEMPLATE DeleteConfirmTemplate(UINT id, const char* caption);
// The templates of the Source and Observation pages with their delete confirmations
// (SourceTemplates.cpp).
void RegisterSourceResources();
// The Device page's template, its delete confirmations and symbols (DeviceTemplates.cpp).
void RegisterDeviceResources();
// The templates of the Radiation Pattern page (with its picture) and the Field Plot page, each
// with its delete confirmation (RadiationPatternTemplates.cpp).
void RegisterRadiationPatternResources();
