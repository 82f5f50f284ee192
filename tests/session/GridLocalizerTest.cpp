/*
 * Feeds small translation files to GridLocalizer, first directly and then through the constructor
 * of TDataModule_Library. Directly, a file is loaded, the localizer is switched on and a language
 * is picked by its position; until then text() hands back the caller's own default. The module
 * takes these steps itself and picks index 1. A missing file is passed over in silence, while one
 * that exists but cannot be read goes to the callback given as the third argument.
 */
#include "session/GridLocalizer.h"
#include "session/ModuleError.h"
#include "session/TDataModule_Library.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace session;

namespace {
// The file is closed when f goes out of scope, so the content is on disk before the caller opens
// the path.
QString writeFile(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath("traducaodevexpress.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

// Has one quoted and one unquoted value, and leaves sdxNoData out of the first section to test the
// fallback. The literal is split after \xA7 because the "a" of "alho" would otherwise be read as
// another hex digit of the escape.
const QByteArray kTwoLanguages = "[1033]\n"
                                 "sdxGroupByBox=\"Drag a column header here\"\n"
                                 "[1046]\n"
                                 "sdxGroupByBox=\"Arraste o cabe\xC3\xA7"
                                 "alho de uma coluna aqui\"\n"
                                 "sdxNoData=Sem dados\n";
} // namespace

TEST(GridLocalizer, SelectsLanguagesByIndexInFileOrderAndClampsToTheLast) {
    QTemporaryDir dir;
    GridLocalizer l;
    l.loadFromFile(writeFile(dir, kTwoLanguages));
    ASSERT_EQ(l.languageCount(), 2);
    EXPECT_EQ(l.text("sdxNoData", "No data"), "No data") << "inactive: built-in texts";
    l.setActive(true);
    // Index 1 is the second section of the file, [1046]; the section's number plays no part in the
    // choice.
    l.setLanguageIndex(1);
    EXPECT_EQ(l.languageName(), "1046");
    EXPECT_EQ(l.text("sdxGroupByBox", "x"), QString::fromUtf8("Arraste o cabeçalho de uma coluna aqui"));
    EXPECT_EQ(l.text("sdxNoData", "x"), "Sem dados");
    EXPECT_EQ(l.text("sdxUnknown", "built-in"), "built-in");
    l.setLanguageIndex(0);
    // A text that the chosen language lacks comes from the caller's default, not from the other
    // language, which does have it.
    EXPECT_EQ(l.text("sdxNoData", "No data"), "No data");
    // With two languages the highest index is 1, so 7 ends up there.
    l.setLanguageIndex(7);
    EXPECT_EQ(l.languageName(), "1046");
}

TEST(GridLocalizer, AnUnreadableFileIsAnErrorThatLeavesItAsItWas) {
    GridLocalizer l;
    EXPECT_THROW(l.loadFromFile("/nonexistent/traducaodevexpress.ini"), ModuleError);
    EXPECT_EQ(l.languageCount(), 0);
}

TEST(DataModuleCreate, LoadsTheLocalizerAtLanguageIndexOne) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, kTwoLanguages);
    TDataModule_Library dm(nullptr, path);
    EXPECT_TRUE(dm.cxLocalizer.isActive());
    EXPECT_EQ(dm.cxLocalizer.languageName(), "1046");
    // The form texts' dispatcher has to stand at the same index as the grid localizer.
    EXPECT_EQ(dm.siLangDispatcher_Main.activeLanguage(), 1);
}

TEST(DataModuleCreate, WithoutTheFileKeepsTheBuiltInTextsSilently) {
    QTemporaryDir dir;
    QStringList reported;
    // The callback collects the reports, so the test can tell silence from an error that was
    // reported and survived.
    TDataModule_Library dm(nullptr, dir.filePath("traducaodevexpress.ini"),
                           [&](const QString& text) { reported << text; });
    EXPECT_FALSE(dm.cxLocalizer.isActive());
    EXPECT_TRUE(reported.isEmpty());
}

TEST(DataModuleCreate, AFileThatCannotBeReadIsReportedAndTheModuleIsCreatedAllTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath("traducaodevexpress.ini");
    // A folder passes a check for existence but cannot be opened as a file, whatever rights the
    // user running the tests has.
    ASSERT_TRUE(QDir().mkpath(path)); // exists, but is a folder
    QStringList reported;
    TDataModule_Library dm(nullptr, path, [&](const QString& text) { reported << text; });
    EXPECT_FALSE(dm.cxLocalizer.isActive());
    // An ASSERT, because first() on an empty list below would be undefined.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.first().contains("traducaodevexpress.ini"));
}
