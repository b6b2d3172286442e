// The program's settings file, the stand-in for its registry key: an INI file under the user's
// configuration folder, <folder>/<registry key>/<program title>.ini.
#pragma once

#include <string>
#include <vector>

// Settings go under this key (the organisation) and the program's title.
void SetSettingsKey(const std::string& registryKey, const std::string& appTitle);
// Tests keep their settings in a folder of their own.
void SetSettingsFolder(const std::string& folder);
std::string GetProfileString(const std::string& section, const std::string& entry,
                             const std::string& defaultValue = "");
void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
void RemoveProfileEntry(const std::string& section, const std::string& entry);
// Writes what is pending to the file.
void FlushSettings();

// The recent-file list: newest first, a path at most once, at most `size` entries; kept in the
// settings section "Recent File List" as File1, File2, ...
class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4) : m_nSize(size) {}
    void Add(const std::string& path);
    void Remove(int index);
    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_paths.size()); }
    const std::string& operator[](int index) const { return m_paths[index]; }
    void ReadList();
    void WriteList() const;

private:
    int m_nSize;
    std::vector<std::string> m_paths;
};
