/*
 * Runs the project commands New, Open, Save and Save As and decides which menu commands are
 * enabled. A project is a marker file plus data files with fixed names beside it, so a folder
 * holds one project and file paths are made by appending a name to a folder that ends in the
 * separator. The three ways to open a project pass through SavePrompt, TryOpenMarker and
 * FinishOpen in that order, and the m_prev names must be filled beforehand so that
 * RestorePreviousProject can undo a refused open. New and OpenFlags set the m_enable flags, which
 * the update handlers at the end read.
 */
#include "QuintaraDoc.h"

#include <filesystem>

#include "AxisTables.h"
#include "FileUtil.h"
#include "Format.h"
#include "MainFrm.h"
#include "PlaneBuilder.h"
#include "SdiApp.h"
#include "Resource.h"
#include "SaveChangeDlg.h"
#include "UiService.h"
#include "Wnd.h"

namespace {

constexpr const char* kProjectFilter = "Quintara Project File (*.qnt)|*.qnt||";
constexpr const char* kMarkerExtension = "qnt";

// Each circuit's parameter file and result file.
constexpr const char* kMainCircuitFile = "in_par_m.dat";
constexpr const char* kReferenceCircuitFile = "in_par_r.dat";
constexpr const char* kMainResultFile = "output_m.dat";
constexpr const char* kReferenceResultFile = "output_r.dat";

// The run's input and result files.
constexpr const char* kRunInputFile = "in_par.dat";
constexpr const char* kRunResultFile = "output.dat";

// The data files of a project folder, in the order New clears and deletes them.
constexpr const char* kDataFiles[6] = {kRunInputFile,  kMainCircuitFile, kReferenceCircuitFile,
                                       kRunResultFile, kMainResultFile,  kReferenceResultFile};
// The files that make up a project besides its marker.
constexpr const char* kProjectFiles[4] = {kMainCircuitFile, kReferenceCircuitFile, kMainResultFile,
                                          kReferenceResultFile};

// Set by the first OnNewDocument (the start-up), so that every later call is File > New.
constexpr const char* kUntitledMarker = "untitledmarker";
constexpr const char* kFolderHasProject = "The present directory already has a project !!";

// The data files of `folder` that exist (read-only ones too), in the order of kDataFiles.
std::vector<std::string> DataFilesIn(const CString& folder)
{
    std::vector<std::string> found;
    for (const char* file : kDataFiles) {
        std::error_code ec;
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // file in the way. The error code keeps a failed query from throwing.
        if (std::filesystem::exists(std::filesystem::symlink_status(folder + file, ec)))
            found.push_back(file);
    }
    return found;
}

// Asks before a project is placed over the data files left in a folder without a marker; true
// when the folder holds none of them or the user agrees to their deletion.
bool MayReplaceDataFiles(const CString& folder)
{
    const std::vector<std::string> found = DataFilesIn(folder);
    if (found.empty())
        return true;
    CString names;
    // The comma is left out before the first name, so two files read "in_par.dat, output.dat".
    for (const std::string& file : found)
        names += (names.empty() ? "" : ", ") + file;
    return AfxMessageBox("The present directory already has " + names + " !!\nDelete them and place the project here ?",
                         MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Folder (ending in the separator) and file name of a path, split at the last separator.
void SplitPath(const CString& path, CString& folder, CString& name)
{
    const size_t cut = path.find_last_of(kPathSep);
    if (cut == CString::npos) {
        // A bare file name gives an empty folder, and names appended to it are then relative to
        // the current directory.
        folder.clear();
        name = path;
    } else {
        folder = path.substr(0, cut + 1);
        name = path.substr(cut + 1);
    }
}

bool SameFolder(const CString& a, const CString& b)
{
    // equivalent compares the file system objects, not the text, so two spellings of one folder
    // match. A folder that cannot be examined counts as different.
    std::error_code ec;
    const bool same = std::filesystem::equivalent(a, b, ec);
    return !ec && same;
}

} // namespace

BEGIN_MESSAGE_MAP(CQuintaraDoc, CDocument)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_PARAMETER_MAIN_EDIT, OnUpdateParameterMainEdit)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateFilePrint)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateFilePrintPreview)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdateFilePrintSetup)
    ON_UPDATE_COMMAND_UI(ID_PARAMETER_REFERENCE_COPY, OnUpdateParameterReferenceCopy)
    ON_UPDATE_COMMAND_UI(ID_PARAMETER_REFERENCE_EDIT, OnUpdateParameterReferenceEdit)
    ON_UPDATE_COMMAND_UI(ID_POST_S_PARAMETERS, OnUpdatePostSParameters)
    ON_UPDATE_COMMAND_UI(ID_POST_TIME_DOMAIN_WAVEFORM, OnUpdatePostTimeDomainWaveform)
    ON_UPDATE_COMMAND_UI(ID_SIMULATION_START, OnUpdateSimulationStart)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM, OnUpdateViewZoom)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_IN, OnUpdateViewZoomIn)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_OUT, OnUpdateViewZoomOut)
    ON_UPDATE_COMMAND_UI(ID_PARAMETER_MAIN_VIEW, OnUpdateParameterMainView)
    ON_UPDATE_COMMAND_UI(ID_PARAMETER_REFERENCE_VIEW, OnUpdateParameterReferenceView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CIRCUIT_VIEW_CONTROL, OnUpdateViewCircuitViewControl)
    ON_UPDATE_COMMAND_UI(ID_DRAW_RECTANGLE, OnUpdateDrawRectangle)
    ON_UPDATE_COMMAND_UI(ID_DRAW_POLYGON, OnUpdateDrawPolygon)
    ON_UPDATE_COMMAND_UI(ID_DRAW_CHANGE_LAYER, OnUpdateDrawChangeLayer)
END_MESSAGE_MAP()

CQuintaraDoc::CQuintaraDoc()
{
    m_projectFileName = "";
    m_startupMarker = "";
}

CQuintaraDoc::~CQuintaraDoc()
{
    // ProjectReset only empties lists, which would free themselves; the layout arrays are raw
    // pointers and need the explicit call after it.
    ProjectReset();
    FreeLayoutArrays();
}

CString CQuintaraDoc::CurrentCircuitFile() const
{
    // Only the value 1 selects the reference circuit; every other value falls back to the main
    // one. The name carries no folder.
    return m_circuit == 1 ? kReferenceCircuitFile : kMainCircuitFile;
}

CString CQuintaraDoc::LayerPaneText() const
{
    return "Main circuit | " + m_planeTitle;
}

// True tells the calling command to go on: no project is open, the dialog was closed other than by
// OK, or the save succeeded. The marker is a parameter because OpenProject calls this when
// m_projectPath already names the next project.
bool CQuintaraDoc::SavePrompt(const CString& markerPath)
{
    if (m_projectOpen != 1)
        return true;
    CSaveChangeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return true;
    // The drawing exists only in the document until a save succeeds.
    if (!SaveLayout(CurrentCircuitFile()))
        return false;
    // modeNoTruncate keeps what an existing marker holds, while modeCreate makes the marker if it
    // is gone.
    TouchOpen(markerPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    return true;
}

// Drops the selection, strips and polygons of the project shown. The enable flags, the project
// names and the layout arrays are not touched, so callers handle those themselves.
void CQuintaraDoc::ProjectReset()
{
    m_hitIndex = -1;
    m_hitList.clear();
    m_selectionState = 0;
    ClearStrips();
    m_cellPolygonPoints.clear();
    m_cellPolygonCounts.clear();
    for (int axis = 1; axis <= 3; ++axis)
        TablesOf(*this, axis).planeStrips->clear();
    // Polygons not saved yet belong to the project shown.
    m_polygonPoints.clear();
    // The axes run parallel to the polygons of the point list, so both lists have to be emptied
    // together.
    m_polygonAxes.clear();
}

void CQuintaraDoc::UpdatePlaneTitleAndLayerPane()
{
    // An axis outside 1 to 3 keeps the title as it was. Otherwise the index belonging to the axis
    // is used, for example m_planeK for axis 3.
    if (m_planeAxis >= 1 && m_planeAxis <= 3)
        m_planeTitle = PlaneTitleOf(m_planeAxis, m_planeAxis == 1 ? m_planeI : m_planeAxis == 2 ? m_planeJ : m_planeK);
    // Without a frame the title is still updated and only the status bar is left out.
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_strLayerPane = LayerPaneText();
        frame->UpdateStatusPanes();
    }
}

void CQuintaraDoc::ResetWorkingState()
{
    m_acceptInput = 1;
    m_circuit = 0;
    m_openCancelled = 0;
    m_arraysNotAllocated = 1;
    m_showGrid = m_showPECCells = m_showPECOutline = m_showDielectrics = m_showDielectricsOutline = 1;
    m_planeI = m_planeJ = m_planeK = 0;
    m_planeAxis = 3;
    // Factor 1 is entry 0 of the table filled below, so the factor and the index must be reset
    // together.
    m_zoomFactor = 1;
    m_zoomIndex = 0;
    static const int zoomTable[kZoomSteps] = {1, 2, 3, 4, 6, 8, 10, 12, 15, 20};
    for (int z = 0; z < kZoomSteps; ++z)
        m_zoomTable[z] = zoomTable[z];
    // The range 0 to 119 has 120 positions and a page covers 120, so the last reachable position
    // is 119 - (120 - 1) = 0: at the start there is nothing to scroll.
    m_scrollMinH = 0;
    m_scrollMaxH = 119;
    m_scrollMinV = 0;
    m_scrollMaxV = 119;
    m_scrollPageH = 120;
    m_scrollPageV = 120;
    m_scrollPosH = 0;
    m_scrollPosV = 0;
}

// The first call only sets up the empty window and asks nothing. Later calls run the New dialog
// and return TRUE only when a marker was created.
BOOL CQuintaraDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;

    if (m_startupMarker != kUntitledMarker) {
        ResetWorkingState();
        ProjectReset();
        m_enableCut = m_enableCopy = m_enablePaste = m_enableMainEdit = m_enableReferenceCopy = 0;
        m_enableReferenceEdit = m_enableSimulationStart = 0;
        m_enableCircuitViewControl = m_enableZoom = m_enableZoomIn = m_enableZoomOut = 0;
        m_enableTimeDomainWaveform = m_enableSParameters = 0;
        m_enableDrawRectangle = m_enableDrawPolygon = m_enableSave = m_enableSaveAs = 0;
        m_enableMainView = m_enableReferenceView = 0;
        m_circuit = 0;
        m_startupMarker = kUntitledMarker;
        // With no project open, SavePrompt lets the next command pass without asking.
        m_projectOpen = 0;
        m_projectDir = GetCurrentDirectory();
        return TRUE;
    }

    // File > New. A cancelled New leaves the open project exactly as it was: its working state
    // is reset only once a new project exists (the reset would show the main circuit while
    // the reference circuit's layout is loaded, and the next save would write it into the main
    // circuit's file).
    if (!SavePrompt(m_projectPath))
        return FALSE;
    // The dialog loop works on a local folder, so m_projectDir still names the open project if New
    // is cancelled. After a refused choice the dialog reopens in the folder just tried.
    CString folder = m_projectDir;
    bool created = false;
    for (;;) {
        CFileDialog dlg(FALSE, kMarkerExtension, m_projectFileName.c_str(), OFN_HIDEREADONLY, kProjectFilter);
        dlg.m_ofn.lpstrTitle = "Creating New Project";
        dlg.m_ofn.lpstrInitialDir = folder.c_str();
        if (dlg.DoModal() != IDOK)
            break;
        const CString path = dlg.GetPathName();
        CString name;
        SplitPath(path, folder, name);
        // The data files have fixed names, so a second marker in the folder would share them with
        // the first project.
        if (!FindFilesWithExtension(folder, kMarkerExtension).empty()) {
            AfxMessageBox(kFolderHasProject, MB_OK);
            continue;
        }
        // No ends New as Cancel does, the folder untouched.
        if (!MayReplaceDataFiles(folder))
            break;
        CFile marker;
        // The marker is created before any state is changed or any data file deleted; if that
        // fails, the user is simply asked again.
        if (!marker.Open(path, CFile::modeCreate | CFile::modeCreateNew | CFile::modeReadWrite)) {
            AfxMessageBox("The project already exists !!", MB_OK);
            continue;
        }
        ResetWorkingState();
        m_projectDir = folder;
        m_projectFileName = name;
        m_projectPath = path;
        SetTitle(m_projectFileName);
        ProjectReset();
        m_normalPecCount = 0;
        m_enableCut = m_enableCopy = m_enablePaste = m_enableReferenceCopy = m_enableReferenceEdit = 0;
        m_enableSimulationStart = m_enableTimeDomainWaveform = m_enableSParameters = 0;
        m_enableMainEdit = m_enableCircuitViewControl = m_enableZoom = m_enableZoomIn = m_enableZoomOut = 1;
        m_enableMainView = 1;
        m_enableDrawRectangle = m_enableDrawPolygon = m_enableReferenceView = 0;
        m_circuit = 0;
        if (CSdiApp* app = AfxGetSdiApp())
            app->AddToRecentFileList(m_projectPath);
        marker.Close();
        // Attributes are reset first because DeleteFile, as Win32 defines it, refuses a read-only
        // file.
        for (const char* file : kDataFiles)
            SetFileAttributesNormal(m_projectDir + file);
        for (const char* file : kDataFiles)
            DeleteFile(m_projectDir + file);
        // The flag stays 0 during the redraw sent below, which the view handles before SendMessage
        // returns, and is 1 again before the posted edit message arrives.
        m_projectOpen = 0;
        UpdatePlaneTitleAndLayerPane();
        m_tool = TOOL_POINTER;
        // Drawing and saving stay off because the new project has no geometry yet.
        m_enableDrawRectangle = m_enableDrawPolygon = m_enableSave = m_enableSaveAs = 0;
        m_geometryLoaded = 0;
        m_layoutRefused = 0;
        m_projectIsNew = 1;
        SendMessage(m_hViewWnd, WM_REDRAW_VIEW, 0, 0);
        m_projectOpen = 1;
        // Posted and not sent, so that New can finish and return before the parameter sheet opens.
        PostMessage(m_hViewWnd, WM_EDIT_MAIN_PARAMETERS, 0, 0);
        created = true;
        break;
    }
    // Runs after a cancelled New too, since a file dialog can move the current directory. Reading
    // the directory back gives m_projectDir the form to which file names are appended.
    SetCurrentDirectory(m_projectDir);
    m_projectDir = GetCurrentDirectory();
    return created ? TRUE : FALSE;
}

void CQuintaraDoc::OnCloseDocument()
{
    CDocument::OnCloseDocument();
}

// Works out the menu flags from the files found in m_projectDir, which must therefore be set
// first. With both parameter files but only output_m.dat present, simulation and reference editing
// are enabled while both post commands stay off.
void CQuintaraDoc::OpenFlags()
{
    m_enableSave = 1;
    m_enableSaveAs = 1;
    m_circuit = 0;
    m_enableMainView = 0;
    m_enableReferenceView = 0;
    // The flags that follow the project's files start from 0, so that none stays set from the
    // project opened before.
    m_enableTimeDomainWaveform = m_enableSParameters = 0;
    m_enableReferenceCopy = m_enableSimulationStart = m_enableReferenceEdit = 0;
    // The post commands need the results of both circuits; one file alone enables neither.
    if (TouchOpen(m_projectDir + kMainResultFile, CFile::modeRead) &&
        TouchOpen(m_projectDir + kReferenceResultFile, CFile::modeRead)) {
        m_enableTimeDomainWaveform = 1;
        m_enableSParameters = 1;
    }
    // The reference file is looked at only when the main file opens, so a folder with in_par_r.dat
    // alone enables neither the reference view nor the simulation.
    if (TouchOpen(m_projectDir + kMainCircuitFile, CFile::modeRead)) {
        m_enableReferenceCopy = 1;
        m_circuit = 0;
        m_enableMainView = 1;
        m_enableReferenceView = 0;
        if (TouchOpen(m_projectDir + kReferenceCircuitFile, CFile::modeRead)) {
            m_enableSimulationStart = 1;
            m_enableReferenceEdit = 1;
            m_enableReferenceView = 1;
        }
    }
    // These do not depend on the data files: a project whose main file is absent can still be
    // edited.
    m_enableMainEdit = m_enableCircuitViewControl = m_enableZoom = m_enableZoomIn = m_enableZoomOut = 1;
    m_enableDrawRectangle = m_enableDrawPolygon = 1;
}

// The order is fixed: the sizes read from the file determine the arrays, and the arrays must exist
// before the layout is loaded into them.
void CQuintaraDoc::LoadMainCircuit()
{
    // The flag is 0 once a load has made the arrays, so the old ones are released before the sizes
    // change.
    if (m_arraysNotAllocated == 0)
        FreeLayoutArrays();
    ReadLayoutSizes(kMainCircuitFile);
    AllocateLayoutArrays();
    LoadLayout(kMainCircuitFile);
    if (m_arraysNotAllocated == 1)
        m_arraysNotAllocated = 0;
}

// Overwrites the project names before the marker is tried, so after false the caller must try
// another path or call RestorePreviousProject. The drawing, the flags and the recent list change
// only after the marker has opened.
bool CQuintaraDoc::TryOpenMarker(const CString& path)
{
    m_projectPath = path;
    SplitPath(path, m_projectDir, m_projectFileName);
    // Opening the marker is only a test that it is there and can be written; nothing is read from
    // it before it is closed below.
    if (!m_projectFile.Open(m_projectPath, CFile::modeReadWrite, &m_fileException)) {
        AfxMessageBox(m_projectFileName + " could not be opened !!", MB_OK);
        return false;
    }
    AfxMessageBox(m_projectFileName + " opened successfully !!", MB_OK);
    SetTitle(m_projectFileName);
    ProjectReset();
    // A project opened (not made by New in this session) loses no data file to a cancelled sheet.
    m_projectIsNew = 0;
    // Relies on the folder that SplitPath stored in m_projectDir above.
    OpenFlags();
    if (CSdiApp* app = AfxGetSdiApp())
        app->AddToRecentFileList(m_projectPath);
    m_projectFile.Close();
    m_projectOpen = 1;
    m_openCancelled = 0;
    return true;
}

// Puts back the names that the caller saved in the m_prev fields, and the current directory with
// them, so that bare file names resolve in the old folder again.
void CQuintaraDoc::RestorePreviousProject()
{
    m_projectDir = m_prevProjectDir;
    SetCurrentDirectory(m_projectDir);
    m_projectDir = GetCurrentDirectory();
    m_projectFileName = m_prevProjectFileName;
    m_projectPath = m_prevProjectPath;
}

void CQuintaraDoc::FinishOpen(bool sendEdit)
{
    // LoadMainCircuit passes a bare file name, so the project's folder is made current first.
    SetCurrentDirectory(m_projectDir);
    LoadMainCircuit();
    m_projectOpen = 1;
    UpdatePlaneTitleAndLayerPane();
    // A project without a loaded layout has nothing to show, so the parameter sheet is requested
    // instead of a redraw.
    if (m_geometryLoaded == 1) {
        PrepareCircuitView();
        SendMessage(m_hViewWnd, WM_REDRAW_VIEW, 0, 0);
    } else if (sendEdit) {
        // SendMessage returns only after the view has handled the message; the posted form below
        // returns at once.
        SendMessage(m_hViewWnd, WM_EDIT_MAIN_PARAMETERS, 0, 0);
    } else {
        PostMessage(m_hViewWnd, WM_EDIT_MAIN_PARAMETERS, 0, 0);
    }
}

void CQuintaraDoc::OnFileOpen()
{
    m_acceptInput = 1;
    // Saved before anything can change them, since each marker tried below overwrites the current
    // names.
    m_prevProjectDir = m_projectDir;
    m_prevProjectFileName = m_projectFileName;
    m_prevProjectPath = m_projectPath;
    if (!SavePrompt(m_projectPath))
        return;
    for (;;) {
        CFileDialog dlg(TRUE, kMarkerExtension, m_projectFileName.c_str(), OFN_HIDEREADONLY, kProjectFilter);
        dlg.m_ofn.lpstrInitialDir = m_projectDir.c_str();
        if (dlg.DoModal() != IDOK) {
            // A cancelled Open leaves the open project as it was, its names included.
            RestorePreviousProject();
            m_openCancelled = 1;
            return;
        }
        // After a failure the dialog opens again, now in the folder of the marker that failed,
        // because TryOpenMarker has already stored it.
        if (TryOpenMarker(dlg.GetPathName()))
            break;
    }
    FinishOpen(true);
}

// Expects the caller to have put the new project in the m_project names and the old one in the
// m_prev names. Returns 1 when the project opened; on 0 the old names are back.
int CQuintaraDoc::OpenProject()
{
    m_acceptInput = 1;
    // The question concerns the project being left, hence the previous marker's path.
    if (!SavePrompt(m_prevProjectPath)) {
        RestorePreviousProject();
        return 0;
    }
    const CString path = m_projectPath;
    if (!TryOpenMarker(path)) {
        RestorePreviousProject();
        return 0;
    }
    FinishOpen(false);
    return 1;
}

int CQuintaraDoc::OpenProjectFromCommandLine(const std::string& argument)
{
    CString path = argument;
    // A folder /work/ant/ holding only ant.qnt becomes /work/ant/ant.qnt. With no marker or
    // several, the folder path itself is tried, stripped of its trailing separators so that
    // SplitPath still finds a name for the failure message; the size test keeps a lone root
    // separator.
    if (DirectoryExists(argument)) {
        const CString folder = AddTrailingSeparator(argument);
        const std::vector<std::string> markers = FindFilesWithExtension(folder, kMarkerExtension);
        if (markers.size() == 1)
            path = folder + markers[0];
        else
            while (path.size() > 1 && path.back() == kPathSep)
                path.pop_back();
    }
    // As File > Open with this marker chosen; a path that does not open leaves the empty window.
    if (!path.empty() && path[0] != kPathSep)
        path = GetCurrentDirectory() + path;
    // From here the steps match OnFileOpen, except that a marker that fails ends the attempt
    // because there is no dialog to return to.
    m_acceptInput = 1;
    m_prevProjectDir = m_projectDir;
    m_prevProjectFileName = m_projectFileName;
    m_prevProjectPath = m_projectPath;
    if (!SavePrompt(m_projectPath))
        return 0;
    if (!TryOpenMarker(path)) {
        RestorePreviousProject();
        return 0;
    }
    FinishOpen(true);
    return 1;
}

void CQuintaraDoc::OnFileSave()
{
    // Writes only the circuit being edited; the other circuit's file is not touched.
    SaveLayout(CurrentCircuitFile());
    TouchOpen(m_projectPath, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
}

void CQuintaraDoc::OnFileSaveAs()
{
    // The drawing goes into the current project's file first, so that the copies made below
    // include it.
    SaveLayout(CurrentCircuitFile());
    CString folder = m_projectDir;
    for (;;) {
        CFileDialog dlg(FALSE, kMarkerExtension, m_projectFileName.c_str(), OFN_HIDEREADONLY, kProjectFilter);
        dlg.m_ofn.lpstrInitialDir = folder.c_str();
        if (dlg.DoModal() != IDOK)
            break;
        const CString path = dlg.GetPathName();
        CString name;
        SplitPath(path, folder, name);
        // In the project's own folder only a marker is written. The deleting and copying below
        // must be skipped there, as they would hit the project's own files.
        const bool sameFolder = SameFolder(folder, m_projectDir);
        // Another project's folder is refused as New refuses it; the project's files go along
        // with its marker into any other folder.
        if (!sameFolder && !FindFilesWithExtension(folder, kMarkerExtension).empty()) {
            AfxMessageBox(kFolderHasProject, MB_OK);
            continue;
        }
        // The data files of a folder without a marker would become this project's: asked
        // before any of them changes; No ends Save As.
        if (!sameFolder && !MayReplaceDataFiles(folder))
            break;
        if (!sameFolder) {
            bool copied = true;
            // The run's files of the chosen folder belong to the project the user let go.
            for (const char* file : {kRunInputFile, kRunResultFile}) {
                SetFileAttributesNormal(folder + file);
                DeleteFile(folder + file);
            }
            for (const char* file : kProjectFiles) {
                const CString from = m_projectDir + file;
                const CString to = folder + file;
                // A read-only target would stop both the copy and the delete.
                SetFileAttributesNormal(to);
                // For example, a project without a reference circuit removes an in_par_r.dat found
                // in the chosen folder.
                if (FileExists(from)) {
                    if (!CopyFile(from, to, false)) {
                        AfxMessageBox(to + " could not be written !!", MB_OK);
                        copied = false;
                        break;
                    }
                } else {
                    // A stale file of the chosen folder would become part of this project.
                    DeleteFile(to);
                }
            }
            // Leaves before the names change, so the document stays with its old folder and
            // marker.
            if (!copied)
                break;
        }
        m_projectPath = path;
        m_projectFileName = name;
        m_projectDir = folder;
        // Without modeNoTruncate an existing file of that name is emptied.
        m_projectFile.Open(m_projectPath, CFile::modeCreate | CFile::modeReadWrite, &m_fileException);
        SetTitle(m_projectFileName);
        m_projectFile.Close();
        break;
    }
    // Reached on every way out of the loop, so the current directory matches the project folder
    // even if the dialog moved it.
    SetCurrentDirectory(m_projectDir);
}

// ---- update handlers ----

void CQuintaraDoc::OnUpdateEditCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableCopy != 0); }
void CQuintaraDoc::OnUpdateEditCut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableCut != 0); }
void CQuintaraDoc::OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enablePaste != 0); }
void CQuintaraDoc::OnUpdateParameterMainEdit(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableMainEdit != 0); }
// The three print commands have no flag behind them and are always disabled.
void CQuintaraDoc::OnUpdateFilePrint(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
void CQuintaraDoc::OnUpdateFilePrintPreview(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
void CQuintaraDoc::OnUpdateFilePrintSetup(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
void CQuintaraDoc::OnUpdateParameterReferenceCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableReferenceCopy != 0); }
void CQuintaraDoc::OnUpdateParameterReferenceEdit(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableReferenceEdit != 0); }
void CQuintaraDoc::OnUpdatePostSParameters(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableSParameters != 0); }
void CQuintaraDoc::OnUpdatePostTimeDomainWaveform(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_enableTimeDomainWaveform != 0);
}
void CQuintaraDoc::OnUpdateSimulationStart(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableSimulationStart != 0); }
void CQuintaraDoc::OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableSave != 0); }
void CQuintaraDoc::OnUpdateFileSaveAs(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableSaveAs != 0); }
void CQuintaraDoc::OnUpdateViewZoom(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableZoom != 0); }
void CQuintaraDoc::OnUpdateViewZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableZoomIn != 0); }
void CQuintaraDoc::OnUpdateViewZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableZoomOut != 0); }
void CQuintaraDoc::OnUpdateParameterMainView(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_enableMainView != 0);
    // The check mark follows the circuit shown, independently of the enable flag. With m_circuit 0
    // this item is checked and the reference item is not.
    pCmdUI->SetCheck(m_circuit == 0 ? 1 : 0);
}
void CQuintaraDoc::OnUpdateParameterReferenceView(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_enableReferenceView != 0);
    pCmdUI->SetCheck(m_circuit == 1 ? 1 : 0);
}
void CQuintaraDoc::OnUpdateViewCircuitViewControl(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_enableCircuitViewControl != 0);
}
void CQuintaraDoc::OnUpdateDrawRectangle(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_enableDrawRectangle != 0);
    // m_tool holds a single value, so at most one of the two drawing items is checked, and neither
    // while the pointer is active.
    pCmdUI->SetCheck(m_tool == TOOL_RECTANGLE ? 1 : 0);
}
void CQuintaraDoc::OnUpdateDrawPolygon(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_enableDrawPolygon != 0);
    pCmdUI->SetCheck(m_tool == TOOL_POLYGON ? 1 : 0);
}
void CQuintaraDoc::OnUpdateDrawChangeLayer(CCmdUI* pCmdUI) { pCmdUI->Enable(m_enableChangeLayer != 0); }
