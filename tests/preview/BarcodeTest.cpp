// Every bar code the preview draws reads back, with a real reader, as the
// data of its field, at each printer resolution and turned.
#include "PreviewTestSupport.h"

#include <gtest/gtest.h>

using namespace previewtest;

namespace {

// Draws ZPL bar codes with the preview and decodes the pictures again, comparing format and text
// with what the field should carry. The table pairs each field with its expected reading and runs
// at three resolutions; further tests cover turned symbols, check digits and data that cannot be
// encoded, which must give a warning and no symbol.
struct Symbol {
    const char* name;
    QByteArray field; // from the bar code command to ^FS
    std::string format;
    std::string text;
};

// The expected text can differ from the field data. For EAN-13, 590123412345 weighs 17 + 3 x 22 =
// 83, so the check digit 7 is appended; the QR prefix "MA," is switches, not data.
const Symbol kSymbols[] = {
    {"Code 128, subset codes dropped", "^BY2^BCN,100,Y,N,N^FD>:PRE>5123456^FS", "Code128", "PRE123456"},
    {"EAN-13, check digit added", "^BY3^BEN,100,Y,N^FD590123412345^FS", "EAN-13", "5901234123457"},
    {"Code 39", "^BY2,2.0^B3N,N,100,Y,N^FDLOTE-42^FS", "Code39", "LOTE-42"},
    {"Interleaved 2 of 5", "^BY3^B2N,100,Y,N,N^FD00123456789012^FS", "ITF", "00123456789012"},
    {"QR code, UTF-8 bytes", "^BQN,2,4^FDMA,Peças 12 Ação^FS", "QRCode", "Peças 12 Ação"},
    {"DataMatrix", "^BXN,6,200^FDLOTE 2024/07-15^FS", "DataMatrix", "LOTE 2024/07-15"},
};

TEST(Barcodes, EverySymbologyReadsBackAtEveryResolution) {
    for (const int dpi : {203, 300, 600}) {
        for (const Symbol& s : kSymbols) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(dpi));
            const preview::LabelPicture label = single("^XA^CI28^FO60,60" + s.field + "^XZ", dpi);
            // The streamed message is evaluated only on failure, when the list has a first entry.
            EXPECT_TRUE(label.warnings.isEmpty()) << warningKeys(label.warnings).front();
            const std::vector<Decoded> found = decodeAll(label.image);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].format, s.format);
            EXPECT_EQ(found[0].text, s.text);
        }
    }
}

TEST(Barcodes, TurnedSymbolsReadBack) {
    for (const char* o : {"R", "I", "B"}) {
        SCOPED_TRACE(o);
        const QByteArray zpl = QByteArray("^XA^FO100,100^BY2^BC") + o + ",80^FD12345678^FS^FO500,500^BQ" + o +
                               ",2,4^FDQA,turned^FS^XZ";
        const preview::LabelPicture label = single(zpl);
        std::vector<std::string> found = texts(decodeAll(label.image));
        // Sorting makes the comparison independent of the order in which the reader finds the
        // symbols.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, (std::vector<std::string>{"12345678", "turned"}));
    }
}

TEST(Barcodes, CheckDigitsAsAsked) {
    // Code 39 with its modulo 43 digit, Interleaved 2 of 5 with its modulo 10
    // digit (seven digits and the check digit: an even count, no leading zero).
    const preview::LabelPicture label =
        single("^XA^BY2,2.0^FO50,50^B3N,Y,80,Y^FDABC^FS^BY3^FO50,300^B2N,80,Y,N,Y^FD1234567^FS^XZ");
    std::vector<std::string> found = texts(decodeAll(label.image, true, true));
    std::sort(found.begin(), found.end());
    // The digits 1234567 weigh 60 with factors 3 and 1, so the check digit is 0. The Code 39 check
    // digit is not part of the text read.
    EXPECT_EQ(found, (std::vector<std::string>{"12345670", "ABC"}));
}

TEST(Barcodes, WhatCannotBeEncodedIsAWarningNotAPicture) {
    // Letters cannot go into EAN-13, and the Code 128 field is empty.
    const preview::LabelPicture label =
        single("^XA^FO50,50^BEN,80^FDABCDEFGHIJKL^FS^FO50,300^BCN,80^FD^FS^XZ");
    EXPECT_TRUE(decodeAll(label.image).empty());
    std::vector<std::string> warnings = warningKeys(label.warnings);
    std::sort(warnings.begin(), warnings.end());
    EXPECT_EQ(warnings, (std::vector<std::string>{"Malformed ^BC", "Malformed ^BE"}));
}

} // namespace
