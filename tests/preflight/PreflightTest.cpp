// Label bytes that scan pass; each way a bar code would not scan is found,
// with the field it concerns.
#include "preflight/Preflight.h"

#include <gtest/gtest.h>

#include <optional>

using preflight::Cause;
using preview::Symbology;

namespace {

// The values a refusal must carry. The defaults stand for what a cause leaves unset: limit 0 when
// no edge was crossed, empty texts when no data was compared, label 0 for the first format.
struct Fault {
    Cause cause;
    const char* command;
    QPoint origin;
    int limit = 0;
    QString expected, read;
    qsizetype label = 0;
};

Fault fault(Cause cause, const char* command, QPoint origin, int limit = 0, const QString& expected = {},
            const QString& read = {}, qsizetype label = 0) {
    return Fault{cause, command, origin, limit, expected, read, label};
}

// An empty fault means the bytes must pass.
struct Case {
    const char* tag;
    QByteArray bytes;
    std::optional<Fault> fault;
    int dpi = 203;
};

// Good labels come first, then one row for each way to fail. EAN-13 data 789123456789 takes 5 as
// its check digit, so the row ending in 0 expects a read ending in 5. B0006 covers all of ABC123,
// while B0003 cuts the read to ABC. In the last row the second format sets no width of its own,
// yet the expected limit is the 812 of the first format, and the label index counts from zero.
const Case kCases[] = {
    {"Code 128 on the label", "^XA^PW812^LL400^FO30,30^BY3^BCN,120,Y,N,N^FD000123456^FS^XZ", {}},
    {"rotated Code 128", "^XA^PW812^LL812^FO100,100^BY2^BCR,100,Y,N,N^FDPRE-77^FS^XZ", {}},
    {"QR code in automatic mode", "^XA^PW400^LL400^FO40,40^BQN,2,5^FDQA,Pré 123^FS^XZ", {}},
    {"QR code whose byte count is its data's",
     "^XA^CI28^PW400^LL400^FO40,40^BQN,2,5^FDMM,B0006ABC123^FS^XZ",
     {}},
    {"EAN-13 of twelve digits", "^XA^PW600^LL300^FO40,40^BY2^BEN,100,Y,N^FD789123456789^FS^XZ", {}},
    {"Data Matrix at 600 dpi", "^XA^PW1200^LL1200^FO100,100^BXN,12,200^FDLOTE 42^FS^XZ", {}, 600},
    {"fixed-field text lines", "PRE-ETIQUETA 123 Acém\r\n", {}},
    {"Code 128 past the width", "^XA^PW400^LL300^FO300,40^BY4^BCN,100,Y,N,N^FD000123456^FS^XZ",
     fault(Cause::PastWidth, "^BC", {300, 40}, 400)},
    {"Code 128 past the length", "^XA^PW812^LL200^FO30,100^BY2^BCN,150,Y,N,N^FD000123456^FS^XZ",
     fault(Cause::PastLength, "^BC", {30, 100}, 200)},
    {"QR code cut by its byte count", "^XA^PW400^LL400^FO40,40^BQN,2,5^FDMM,B0003ABC123^FS^XZ",
     fault(Cause::OtherData, "^BQ", {40, 40}, 0, "ABC123", "ABC")},
    {"EAN-13 whose check digit is wrong", "^XA^PW600^LL300^FO40,40^BY2^BEN,100,Y,N^FD7891234567890^FS^XZ",
     fault(Cause::OtherData, "^BE", {40, 40}, 0, "7891234567890", "7891234567895")},
    {"Code 128 under a black box",
     "^XA^PW812^LL400^FO30,30^BY3^BCN,120,N,N,N^FD000123456^FS^FO120,20^GB60,140,60^FS^XZ",
     fault(Cause::Unreadable, "^BC", {30, 30})},
    {"the second format of two",
     "^XA^PW812^LL400^FO30,30^BY2^BCN,100^FD1^FS^XZ^XA^FO700,30^BY2^BCN,100^FD123456789^FS^XZ",
     fault(Cause::PastWidth, "^BC", {700, 30}, 812, {}, {}, 1)},
};

TEST(Preflight, FindsTheFirstBarCodeThatWouldNotScan) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tag);
        const std::optional<preflight::Refusal> r = preflight::check(c.bytes, c.dpi);
        // Stops the whole test on a mismatch, because the lines below dereference both optionals.
        // Once they agree, testing r alone is enough.
        ASSERT_EQ(r.has_value(), c.fault.has_value());
        if (!r)
            continue;
        EXPECT_EQ(r->cause, c.fault->cause);
        // The command is named with its caret, such as ^BC, and the origin is the pair given to
        // ^FO.
        EXPECT_EQ(r->command, QLatin1String(c.fault->command));
        EXPECT_EQ(r->origin, c.fault->origin);
        EXPECT_EQ(r->limit, c.fault->limit);
        EXPECT_EQ(r->expected, c.fault->expected);
        EXPECT_EQ(r->read, c.fault->read);
        // Shows that the check goes on to later formats after a good one.
        EXPECT_EQ(r->label, c.fault->label);
    }
}

} // namespace
