#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTranslator;

namespace session {

// How the language in force writes numbers.
struct NumberSeparators {
    QChar decimal;
    QChar thousands;
};

// The separators of the language a switcher set last (Portuguese's until
// one does, and again once it is gone): what the grids write numbers with.
NumberSeparators numberSeparators();

// The run-time language switcher: languages numbered from 1 (1 Portuguese,
// the source language of every text; 2 Spanish; 3 English). Setting a
// language installs its translators in the application, which sends every
// open window a LanguageChange event so that it retranslates itself.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    static QStringList languages();
    int activeLanguage() const { return m_active; }
    // A number outside 1..3 selects Portuguese.
    void setActiveLanguage(int language);

private:
    void removeTranslators();
    void install(const QString& file, const QString& directory);

    int m_active = 0;
    QList<QTranslator*> m_installed;
};

} // namespace session
