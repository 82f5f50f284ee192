// Reading ZPL: commands and their parameters, field data, hexadecimal escapes
// and character sets.
#include "PreviewTestSupport.h"

#include "preview/FieldText.h"
#include "preview/ZplParser.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

TEST(ZplParser, SplitsFormatsIntoCommandsWithTheirParameters) {
    const ZplDocument doc = parseZpl("~SD15\r\n^XA\r\n^fo10,2\r\n0^A0N,45,40^FDA,B~C^DQx^FS\n^XZ^XA^FX x^XZ");
    ASSERT_EQ(doc.formats.size(), 2);
    EXPECT_TRUE(doc.warnings.isEmpty());
    // A tilde command ahead of the first ^XA goes to its own list and raises no warning.
    ASSERT_EQ(doc.controlCommands.size(), 1);
    EXPECT_EQ(doc.controlCommands[0].name(), QStringLiteral("~SD"));
    const QList<ZplCommand>& c = doc.formats[0].commands;
    // ^XA and ^XZ bound the format and are not among its commands, which leaves FO, A, FD, DQ and
    // FS.
    ASSERT_EQ(c.size(), 5);
    EXPECT_EQ(c[0].code, "FO") << "commands in any letter case";
    // Parameters count from 0: "10,2", a line break and "0" give 10 and 20.
    EXPECT_EQ(c[0].param(1), "20") << "line breaks dropped, even inside a parameter";
    EXPECT_EQ(c[1].code, "A");
    EXPECT_EQ(c[1].args, "0N,45,40") << "the font letter starts the parameters";
    EXPECT_EQ(c[2].code, "FD");
    EXPECT_EQ(c[2].args, "A,B~C") << "field data runs to the next caret, commas and tildes included";
    EXPECT_EQ(c[3].code, "DQ");
    EXPECT_EQ(c[3].args, "x");
    EXPECT_EQ(c[4].code, "FS");
    // Offsets count the raw bytes, dropped line breaks included: 7 for the ~SD15 line and 5 for
    // the ^XA line put ^fo at 12.
    EXPECT_EQ(c[0].offset, 12);
    EXPECT_TRUE(doc.formats[0].closed);
}

TEST(ZplParser, ReportsWhatLiesOutsideFormatsAndFormatsLeftOpen) {
    const ZplDocument doc = parseZpl("garbage ^XA^FO1,1^FDx^FS^XZ ^FO5,5 trailing ^XA^FDopen^FS^");
    ASSERT_EQ(doc.formats.size(), 2);
    EXPECT_TRUE(doc.formats[0].closed);
    // A format left open shows in closed alone; the parser adds no warning for it.
    EXPECT_FALSE(doc.formats[1].closed);
    // Blanks between formats are not reported, and "trailing" belongs to the stray ^FO, so that
    // stretch counts once.
    EXPECT_EQ(previewtest::warningKeys(doc.warnings),
              (std::vector<std::string>{"OutsideFormat", "OutsideFormat", "Malformed"}))
        << "the text before, the stray command after ^XZ, the caret cut off at the end";
}

TEST(FieldText, HexEscapesAndCharacterSets) {
    struct Case {
        const char* name;
        QByteArray data;
        char indicator;
        Charset charset;
        QString expected;
        bool malformed;
    };
    // An escape takes exactly two digits: in A_5EB, 5E is the caret and the B stays a letter,
    // though it is a hex digit too. With # as the indicator an underscore is plain text. Byte 80
    // is the euro sign in Windows-1252 but a control character in Latin-1.
    const Case cases[] = {
        {"UTF-8 through escapes", "Fam_C3_ADlia", '_', Charset::Utf8, QStringLiteral("Família"), false},
        {"a caret escaped", "A_5EB", '_', Charset::Utf8, QStringLiteral("A^B"), false},
        {"another indicator", "50#25 off_", '#', Charset::Utf8, QStringLiteral("50% off_"), false},
        {"an indicator without digits stays", "x_zz", '_', Charset::Utf8, QStringLiteral("x_zz"), true},
        {"the code page", "A\xe7\xe3o \x80", '_', Charset::Windows1252, QStringLiteral("Ação €"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool malformed = false;
        // Escapes are undone before decoding because they stand for bytes, not letters: C3 and AD
        // make an í only once they are side by side.
        const QByteArray bytes = unescapeHex(c.data, c.indicator, &malformed);
        EXPECT_EQ(decodeField(bytes, c.charset), c.expected);
        EXPECT_EQ(malformed, c.malformed);
    }
    bool invalid = false;
    // Bad bytes raise the flag but do not discard the text before them.
    EXPECT_EQ(decodeField("A\xe7\xe3o", Charset::Utf8, &invalid).left(1), QStringLiteral("A"));
    EXPECT_TRUE(invalid) << "Windows-1252 bytes are not UTF-8";
}

} // namespace
