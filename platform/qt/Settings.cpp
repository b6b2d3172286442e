/*
 * Keeps the program's strings in one INI file and the recent-file list on top of them. All access
 * goes through a shared QSettings object made at first use from the current key and title.
 * Changing the key or the folder drops that object, so the next read or write opens the file in
 * its new place.
 */
#include "Settings.h"

#include <QSettings>
#include <QString>

#include <memory>

namespace {

std::string g_key = "Local AppWizard-Generated Applications";
std::string g_app = "Quintara";
std::unique_ptr<QSettings> g_settings;

QSettings& Settings()
{
    if (!g_settings)
        g_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QString::fromStdString(g_key), QString::fromStdString(g_app));
    return *g_settings;
}

QString Key(const std::string& section, const std::string& entry)
{
    return QString::fromStdString(section + "/" + entry);
}

} // namespace

void SetSettingsKey(const std::string& registryKey, const std::string& appTitle)
{
    // Destroying the object writes its pending changes to the old file.
    g_settings.reset();
    g_key = registryKey;
    g_app = appTitle;
}

void SetSettingsFolder(const std::string& folder)
{
    // A new path affects only QSettings objects made after it, hence the reset.
    g_settings.reset();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder));
}

std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& defaultValue)
{
    return Settings().value(Key(section, entry), QString::fromStdString(defaultValue)).toString().toStdString();
}

void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    Settings().setValue(Key(section, entry), QString::fromStdString(value));
}

void RemoveProfileEntry(const std::string& section, const std::string& entry)
{
    Settings().remove(Key(section, entry));
}

void FlushSettings()
{
    Settings().sync();
}

namespace {
constexpr const char* kRecentSection = "Recent File List";
}

// With four entries A, B, C, D, adding C gives C, A, B, D; adding E then gives E, C, A, B. Paths
// are compared exactly, letter case included.
void CRecentFileList::Add(const std::string& path)
{
    for (size_t i = 0; i < m_paths.size(); ++i)
        if (m_paths[i] == path) {
            m_paths.erase(m_paths.begin() + long(i));
            break;
        }
    m_paths.insert(m_paths.begin(), path);
    if (int(m_paths.size()) > m_nSize)
        m_paths.resize(size_t(m_nSize));
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < GetCount())
        m_paths.erase(m_paths.begin() + index);
}

// Empty entries are skipped, so File1 and File3 alone become indexes 0 and 1.
void CRecentFileList::ReadList()
{
    m_paths.clear();
    for (int i = 1; i <= m_nSize; ++i) {
        const std::string path = GetProfileString(kRecentSection, "File" + std::to_string(i));
        if (!path.empty())
            m_paths.push_back(path);
    }
}

void CRecentFileList::WriteList() const
{
    // Goes through all the places, not just those in use, so that entries left from a longer list
    // are removed and do not come back at the next read.
    for (int i = 1; i <= m_nSize; ++i) {
        const std::string entry = "File" + std::to_string(i);
        if (i <= GetCount())
            WriteProfileString(kRecentSection, entry, m_paths[size_t(i - 1)]);
        else
            RemoveProfileEntry(kRecentSection, entry);
    }
    FlushSettings();
}
