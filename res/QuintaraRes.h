// The program's resources: menu, accelerators and toolbar 128, the string table and the
// templates of the About, Quiting and Save change dialogs.
#pragma once

#include "Dialog.h"
#include "Resource.h"
#include "Resources.h"

const MENUDEF& MainMenu();
const ACCELTABLE& MainAccelerators();
const TOOLBARDEF& MainToolBar();
const STRINGTABLE& StringTable();
// The string of an id, or "" when the table has none.
std::string LoadResString(UINT id);

const DLGTEMPLATE& AboutTemplate();
const DLGTEMPLATE& QuitTemplate();
const DLGTEMPLATE& SaveChangeTemplate();
