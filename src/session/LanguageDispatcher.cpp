#include "session/LanguageDispatcher.h"

#include "session/DataFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <atomic>

namespace session {

namespace {
struct Language {
    const char* name;
    const char* module; // the module's own texts; none for the source language
    const char* qt;     // Qt's texts (standard buttons, dialogs)
    char decimal;
    char thousands;
};

const Language kLanguages[] = {
    {"Portuguese", nullptr, "qtbase_pt_BR", ',', '.'},
    {"Spanish", "prelabel_es", "qtbase_es", ',', '.'},
    {"English", "prelabel_en", "qtbase_en", '.', ','},
};
constexpr int kCount = static_cast<int>(std::size(kLanguages));

std::atomic<int> g_numbersOf{1};
} // namespace

NumberSeparators numberSeparators() {
    const Language& l = kLanguages[g_numbersOf.load() - 1];
    return {QLatin1Char(l.decimal), QLatin1Char(l.thousands)};
}

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    setActiveLanguage(1);
}

LanguageDispatcher::~LanguageDispatcher() {
    removeTranslators();
    g_numbersOf = 1; // with the translators gone, the texts are Portuguese again
}

QStringList LanguageDispatcher::languages() {
    QStringList names;
    for (const Language& l : kLanguages)
        names << QString::fromLatin1(l.name);
    return names;
}

void LanguageDispatcher::setActiveLanguage(int language) {
    if (language < 1 || language > kCount)
        language = 1;
    if (language == m_active)
        return;
    removeTranslators();
    m_active = language;
    g_numbersOf = language;
    const Language& l = kLanguages[language - 1];
    if (l.module)
        install(QString::fromLatin1(l.module), dataFolder());
    install(QString::fromLatin1(l.qt), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void LanguageDispatcher::install(const QString& file, const QString& directory) {
    auto* t = new QTranslator(this);
    if (!t->load(file, directory)) {
        delete t;
        return; // a language without a catalogue shows the source texts
    }
    QCoreApplication::installTranslator(t);
    m_installed << t;
}

void LanguageDispatcher::removeTranslators() {
    for (QTranslator* t : std::as_const(m_installed)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_installed.clear();
}

} // namespace session
