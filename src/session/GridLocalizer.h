#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace session {

// Replaces the built-in texts of the grids and editors (group box prompts,
// filter and footer captions) with those of a localisation INI file. Each
// section of the file is one language, in file order; each entry maps a text
// id to its text. Inactive until told otherwise.
class GridLocalizer {
public:
    // Reads the file; a file that cannot be read raises ModuleError and leaves
    // the localiser as it was.
    void loadFromFile(const QString& path);

    int languageCount() const { return static_cast<int>(m_languages.size()); }
    QString languageName() const;
    // Counted from 0; beyond the last language selects the last one.
    void setLanguageIndex(int index);

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // The text for id in the selected language while active, else builtin.
    QString text(const QString& id, const QString& builtin) const;

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    QList<Language> m_languages;
    int m_index = 0;
    bool m_active = false;
};

} // namespace session
