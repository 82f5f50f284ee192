// "PORT.INI", the port check and the margin: what the pre-label windows read
// from the operator and the station before touching the database.
#include "prelabel/PortIni.h"
#include "prelabel/PreEtiquetaProdutoModel.h"
#include "prelabel/PreLabelLine.h"
#include "session/ModuleError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

using namespace prelabel;

namespace {

// ASSERT_TRUE leaves only this helper, so after a failed open the calling test goes on with no
// file written. The bytes reach the disk at the latest when f goes out of scope, which is before
// the caller reads the path.
void escreve(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Exactly seven characters are dropped, whatever they are, and the rest is trimmed. "PORTA=LPT2"
// loses "PORTA=L" and gives "PT2"; blanks inside a name stay, as in "Zebra Linha 2".
TEST(PortIni, ThePortIsTheFirstLineFromItsEighthCharacterWithoutBlanks) {
    const struct {
        const char* linha;
        const char* porta;
    } casos[] = {
        {"[PORTA]LPT2", "LPT2"},
        {"[PORTA]  LPT2  ", "LPT2"},
        {"1234567\tLPT2\t", "LPT2"},
        {"PORTA=LPT2", "PT2"},
        {"[PORTA]", ""},
        {"123456", ""},
        {"", ""},
        {"[PORTA]  ", ""},
        {"[PORTA]/dev/usb/lp0", "/dev/usb/lp0"},
        {"[PORTA]Zebra Linha 2", "Zebra Linha 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(portaDaPrimeiraLinha(QString::fromUtf8(c.linha)), QString::fromUtf8(c.porta));
    }
}

// The content is raw bytes, so a row can hold text that is not valid UTF-8. The tag also becomes
// the test's name, so it must be unique and made of letters and digits.
struct FirstLineCase {
    const char* tag;
    QByteArray conteudo;
    const char* porta;
};
// gtest shows a case by its words, not by a dump of its bytes.
void PrintTo(const FirstLineCase& c, std::ostream* os) {
    *os << c.tag;
}

class PortIniFirstLine : public ::testing::TestWithParam<FirstLineCase> {};

// An empty file still has a port value, an empty one; only a missing file gives no value. The
// ASSERT guards the dereference after it.
TEST_P(PortIniFirstLine, OnlyTheFirstLineOfTheFileCounts) {
    const FirstLineCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PORT.INI"));
    escreve(path, c.conteudo);
    const auto porta = lerPortIni(path);
    ASSERT_TRUE(porta.has_value());
    EXPECT_EQ(*porta, QString::fromUtf8(c.porta));
}

// "Saída: " is seven characters but eight bytes in UTF-8, so counting bytes would leave a blank
// too many or cut wrongly elsewhere. The literals are split after the hex escape because the "da"
// that follows would be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    PortIni, PortIniFirstLine,
    ::testing::Values(FirstLineCase{"TwoLines", "[PORTA] LPT2 \r\n[PORTA]COM1\r\n", "LPT2"},
                      FirstLineCase{"NoLineEnd", "[PORTA]LPT3", "LPT3"},
                      // A short first line: no port, whatever follows.
                      FirstLineCase{"ShortFirstLine", "PORT\r\n[PORTA]LPT1\r\n", ""},
                      FirstLineCase{"Empty", "", ""},
                      // UTF-8: the prefix is seven characters.
                      FirstLineCase{"Utf8Prefix",
                                    "Sa\xc3\xad"
                                    "da: LPT4\n",
                                    "LPT4"},
                      // The same in the Windows code page.
                      FirstLineCase{"CodePagePrefix",
                                    "Sa\xed"
                                    "da: LPT4\n",
                                    "LPT4"}),
    [](const ::testing::TestParamInfo<FirstLineCase>& shown) { return std::string(shown.param.tag); });

TEST(PortIni, AMissingFileGivesNoPortAndAnUnreadableOneIsAnError) {
    QTemporaryDir dir;
    EXPECT_FALSE(lerPortIni(dir.filePath(QStringLiteral("PORT.INI"))).has_value());

    // A folder by that name exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PORT.INI")));
    // A plain try block, since the message is checked as well as the type. FAIL returns from the
    // test instead of throwing, so the handler does not see it.
    try {
        lerPortIni(dir.filePath(QStringLiteral("PORT.INI")));
        FAIL() << "no error";
    } catch (const session::ModuleError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("PORT.INI"))) << e.text().toStdString();
    }
}

// The working directory belongs to the whole process. It is put back before the assertions, as a
// failing ASSERT would return and leave later tests in a folder that is about to be deleted.
TEST(PortIni, IsReadFromTheWorkingDirectory) {
    QTemporaryDir dir;
    const QString anterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    escreve(dir.filePath(QStringLiteral("PORT.INI")), "[PORTA] COM2\r\n");
    const auto porta = lerPortIni();
    QDir::setCurrent(anterior);
    ASSERT_TRUE(porta.has_value());
    EXPECT_EQ(*porta, QStringLiteral("COM2"));
}

TEST(SelectedPort, BlanksOnlyNameNoPort) {
    EXPECT_TRUE(portaSelecionada(QStringLiteral("LPT1")));
    EXPECT_TRUE(portaSelecionada(QStringLiteral(" /tmp/porta ")));
    EXPECT_FALSE(portaSelecionada(QString()));
    EXPECT_FALSE(portaSelecionada(QStringLiteral("   ")));
}

TEST(Margin, IsANumberWithTheModulesDecimalComma) {
    EXPECT_FALSE(PreEtiquetaProdutoModel::margem(QString()).has_value()) << "empty: the window asks for one";
    const struct {
        const char* texto;
        double valor;
    } casos[] = {{"10", 10}, {"0", 0}, {" 12,5 ", 12.5}, {"-5", -5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(PreEtiquetaProdutoModel::margem(QString::fromUtf8(c.texto)), c.valor);
    }
    // Blanks alone are an error, unlike the empty text above, which gives no value. The point is
    // refused both as a thousands separator ("1.000") and as a decimal mark ("12.5").
    for (const char* errado : {"abc", "10%", "1.000", "   ", "12.5"}) {
        SCOPED_TRACE(errado);
        EXPECT_THROW(PreEtiquetaProdutoModel::margem(QString::fromUtf8(errado)), session::ModuleError);
    }
}
