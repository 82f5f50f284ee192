/*
 * Checks three small helpers that need no database: the station's name, the decoding of
 * hexadecimal UTF-16 and a choice between two values. StationName reads the ClientName variable at
 * each call, so the test can change it between cases and a guard restores it afterwards. The
 * expected fallback is worked out here from gethostname, independently of the routine.
 */
#include "session/StationRoutines.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

using namespace session;

namespace {
QString computerNameUpper() {
    // Zero-filled, and one byte longer than the size passed on, because gethostname may leave out
    // the final zero when it cuts a long name.
    char buf[HOST_NAME_MAX + 1] = {};
    gethostname(buf, sizeof buf - 1);
    return QString::fromLocal8Bit(buf).toUpper();
}

// Remembers whether ClientName was set at all, so that an unset variable does not come back as an
// empty one.
class ClientNameGuard {
public:
    ClientNameGuard() : m_had(qEnvironmentVariableIsSet("ClientName")), m_old(qgetenv("ClientName")) {}
    ~ClientNameGuard() {
        if (m_had)
            qputenv("ClientName", m_old);
        else
            qunsetenv("ClientName");
    }

private:
    bool m_had;
    QByteArray m_old;
};
} // namespace

TEST(StationName, FallsBackToTheComputerNameUnlessTheClientNameIsPlausible) {
    ClientNameGuard guard;
    const QString computer = computerNameUpper();
    ASSERT_FALSE(computer.isEmpty());

    qunsetenv("ClientName");
    EXPECT_EQ(StationName(), computer) << "unset";

    struct Case {
        const char* clientName;
        QString expected;
    };
    // Four characters are the least accepted, counted without outer blanks: ABC falls back, ABCD
    // is kept. The blanks count for the check only and stay in the result. The literal with
    // \xC3\xBF is split because the digits 07 would otherwise join the hex escape.
    const Case cases[] = {
        {"", computer},
        {"   ", computer},
        {"Console", computer},
        {"AB", computer},
        {"ABC", computer},
        {" AB ", computer}, // blanks do not count towards the length
        {"MS Sans Serif", computer},
        {"TERM?07", computer},
        {"TERM\xC3\xBF"
         "07",
         computer}, // U+00FF, as a broken client setup leaves it
        {"term-07", QStringLiteral("TERM-07")},
        {"ABCD", QStringLiteral("ABCD")},
        {"console", QStringLiteral("CONSOLE")},     // the comparisons are case-sensitive
        {" term-07 ", QStringLiteral(" TERM-07 ")}, // returned as read, blanks included
    };
    for (const Case& c : cases) {
        qputenv("ClientName", QByteArray(c.clientName));
        EXPECT_EQ(StationName(), c.expected) << "ClientName=" << c.clientName;
    }
}

TEST(HexToUnicodeText, DecodesLittleEndianUtf16AndStopsAtTheFirstBadPair) {
    struct Case {
        QByteArray hex;
        QString expected;
    };
    // Bytes come low half first, so 4100 is U+0041, the letter A. The length follows from the
    // input and not from the valid part: 4100XX00 gives A and then U+0000, and XX004100 gives two
    // zero characters although its second half is valid. 3DD800DE is the pair D83D DE00, that is
    // U+1F600.
    const Case cases[] = {
        {"41004200", QStringLiteral("AB")},
        {"410042", QStringLiteral("A")},                 // odd last byte dropped
        {"4100XX00", QStringLiteral("A") + QChar(0)},    // zero bytes from the bad pair on
        {"41004", QStringLiteral("A")},                  // odd trailing digit ignored
        {"e700e300", QString::fromUtf8("çã")},           // lower-case digits
        {"3DD800DE", QString::fromUtf16(u"\U0001F600")}, // a surrogate pair survives
        {"", QString()},
        {"XX004100", QString(QChar(0)) + QChar(0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexToUnicodeText(c.hex), c.expected) << c.hex.constData();
}

TEST(ChooseValue, PicksByTheConditionsTruth) {
    EXPECT_EQ(ChooseValue(1, "a", "b"), data::Variant("a"));
    EXPECT_EQ(ChooseValue(0, "a", "b"), data::Variant("b"));
    // A null condition counts as false, and the two values may differ in type.
    EXPECT_EQ(ChooseValue(data::Variant(), "a", 2), data::Variant(2));
}
