// What the preview makes of whole inputs: several labels, settings kept from
// one format to the next, commands it does not know, malformed and hostile
// input, and fixed-field layouts' text lines.
#include "PreviewTestSupport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace previewtest;

namespace {

// Two formats in one input give two pictures. The label size set by the first carries over to the
// second, which sets none of its own, but the copy count does not: ^PQ5 gives 5, then 1.
TEST(Input, SeveralFormatsGiveSeveralPicturesAndKeepThePrintersSettings) {
    const preview::Preview p =
        preview::renderLabel("^XA^CI28^PW400^LL300^BY3^PQ5^FO10,10^BCN,50^FD1^FS^XZ\r\n"
                             "^XA^FO10,10^BCN,50^FD2^FS^FO10,150^A0N,30,30^FDPeças^FS^XZ",
                             203);
    ASSERT_EQ(p.labels.size(), 2);
    EXPECT_TRUE(p.zpl);
    EXPECT_FALSE(p.hasWarnings());
    EXPECT_EQ(p.labels[0].copies, 5);
    EXPECT_EQ(p.labels[1].copies, 1);
    EXPECT_EQ(p.labels[1].image.size(), QSize(400, 300)) << "^PW and ^LL stay";
    EXPECT_EQ(texts(decodeAll(p.labels[1].image)), std::vector<std::string>{"2"});
    // ^CI28 stays too: the second label's "ç" is one letter, not two.
    const preview::Preview latin = preview::renderLabel("^XA^PW400^LL300^FO10,150^A0N,30,30^FDPe\xc3\xa7"
                                                        "as^FS^XZ",
                                                        203);
    // Only rows 140 to 189 are compared, so the bar code that just one of the two pictures has
    // stays out of it. Without ^CI28 the bytes C3 A7 read as two letters. The literal is split
    // after \xa7 because a hex escape would take the following "a" as one more digit.
    EXPECT_NE(latin.labels[0].image.copy(0, 140, 400, 50), p.labels[1].image.copy(0, 140, 400, 50));
}

TEST(Input, CommandsItDoesNotKnowAreListedNeverSkippedInSilence) {
    const QByteArray zpl = "^XA^FX a comment^PR4^MD10^FO10,10^A0N,30,30^FDok^FS^JZY^FWR^FO10,60^FDx^FS^XZ~HS";
    const preview::Preview p = preview::renderLabel(zpl, 203);
    ASSERT_EQ(p.labels.size(), 1);
    // ~HS stands last in the input but first here, because warningKeys puts the preview's own
    // warnings ahead of those of its labels.
    EXPECT_EQ(warningKeys(p),
              (std::vector<std::string>{"UnknownCommand ~HS", "UnknownCommand ^JZ", "UnknownCommand ^FW"}))
        << "comments, print speed and darkness change nothing drawn";
    // The label's own list starts with ^JZ, since ~HS lies after ^XZ and is kept in p.warnings.
    const preview::Warning& w = p.labels[0].warnings[0];
    // The offset counts bytes from the start of the whole input and points at the caret.
    EXPECT_EQ(w.offset, zpl.indexOf("^JZ"));
    EXPECT_TRUE(w.text.contains(QStringLiteral("^JZ")));
    EXPECT_FALSE(inkBounds(p.labels[0].image).isNull()) << "the rest is drawn";
}

TEST(Input, MalformedInputNeverFailsAndAlwaysSaysWhy) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int labels;
        std::vector<std::string> warnings;
    };
    // Each row gives the bytes, the number of pictures and the exact warnings in warningKeys
    // order, which need not be input order: ^PW99999 comes before ^FO99999,-5 but is listed after
    // it. Each bad parameter counts, so that ^FO gives two warnings. A warning without a command
    // is its bare kind, and 201 formats give 200 pictures with a single warning.
    const Case cases[] = {
        {"empty", "", 0, {"NothingToDraw"}},
        {"blank", " \r\n\t", 0, {"NothingToDraw"}},
        {"a format cut off", "^XA^FO10,10^A0N,30,30^FDcut", 1, {"Unterminated ^XA", "Malformed ^FD"}},
        {"commands without a format",
         "^FO10,10^FDx^FS",
         0,
         {"OutsideFormat", "OutsideFormat", "OutsideFormat", "NothingToDraw"}},
        {"a huge width and length",
         "^XA^PW32000^LL32000^FO10,10^GB10,10,10^FS^XZ",
         1,
         {"Clamped ^PW", "Clamped ^LL"}},
        {"beyond every range",
         "^XA^PW99999^FO99999,-5^GB10,10,10^FS^XZ",
         1,
         {"Clamped ^FO", "Clamped ^FO", "Clamped ^PW", "OutsideLabel ^GB"}},
        {"not numbers", "^XA^FOx,y^A0N,abc^FDt^FS^XZ", 1, {"Malformed ^FO", "Malformed ^FO", "Malformed ^A"}},
        {"a block without width", "^XA^FO10,10^FB0,2^FDtext^FS^XZ", 1, {"Malformed ^FD"}},
        {"bad UTF-8", "^XA^CI28^FO10,10^FD\xff\xfe^FS^XZ", 1, {"Malformed ^FD"}},
        {"more labels than the preview keeps",
         QByteArray("^XA^PW8^LL8^XZ").repeated(201),
         200,
         {"Clamped ^XA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const preview::Preview p = preview::renderLabel(c.bytes, 203);
        EXPECT_EQ(p.labels.size(), c.labels);
        EXPECT_EQ(warningKeys(p), c.warnings);
        // However large the size asked for, a picture holds at most 48 million pixels. The product
        // is taken in 64 bits, as 99999 by 99999 would overflow an int.
        for (const preview::LabelPicture& l : p.labels)
            EXPECT_LE(qint64(l.image.width()) * l.image.height(), 48'000'000);
    }
}

TEST(Input, RandomBytesAndMangledLabelsDrawWithoutCrashing) {
    // The fixed seed repeats the same sequence of numbers on each run, so a failing round can be
    // reproduced.
    QRandomGenerator rng(20240715);
    const QByteArray real =
        "^XA^CI28^PW812^LL609^FO30,30^A0N,45,45^FDPicanha^FS^FO30,290^BY3^BCN,160,Y,N,N^FD12^FS"
        "^FO400,300^BQN,2,5^FDQA,x^FS^FO600,450^BXN,6,200^FDy^FS^FO20,20^GB772,569,3^FS^XZ";
    for (int round = 0; round < 200; ++round) {
        // Each round damages a fresh copy, so the harm never adds up and the label stays close to
        // real ZPL.
        QByteArray bytes = real;
        // The literal holds 16 characters, so an index from 0 to 15 reaches them all but not the
        // closing null. Two of the eight writes may hit the same byte.
        for (int i = 0; i < 8; ++i) // overwrite a few bytes, some with commas, digits and carets
            bytes[rng.bounded(static_cast<int>(bytes.size()))] = "^~,0123456789AZ\xff"[rng.bounded(16)];
        // The new length lies between 0 and one less than the old, so an empty input can come up
        // too.
        if (round % 4 == 0)
            bytes.truncate(rng.bounded(static_cast<int>(bytes.size())));
        // Every tenth round is pure noise. Rounds divisible by 20 are cut first and then filled,
        // which gives noise of varying length.
        if (round % 10 == 0)
            for (char& c : bytes)
                c = static_cast<char>(rng.bounded(256));
        const preview::Preview p = preview::renderLabel(bytes, 203);
        // The number of pictures is left open, as damage to ^XA may change it; those that do come
        // back must hold an image.
        for (const preview::LabelPicture& l : p.labels)
            ASSERT_FALSE(l.image.isNull());
    }
}

TEST(Input, FixedFieldLayoutsAreTheirTextLines) {
    const QByteArray utf8 = "PRE-ETIQUETA  6         1001    \r\nPicanha Bovina Resfriada - 18,000 KG\r\n"
                            "Emiss\xc3\xa3o: 15/07/2024 06:00 Fam\xc3\xadlia: Cortes Traseiros\r\n";
    QByteArray cp1252 = utf8;
    // Only ã and í lie outside ASCII here, so replacing their two-byte forms turns the whole text
    // into Windows-1252.
    cp1252.replace("\xc3\xa3", "\xe3").replace("\xc3\xad", "\xed");
    const preview::Preview a = preview::renderLabel(utf8, 203);
    const preview::Preview b = preview::renderLabel(cp1252, 203);
    EXPECT_FALSE(a.zpl);
    ASSERT_EQ(a.labels.size(), 1);
    ASSERT_EQ(b.labels.size(), 1);
    EXPECT_FALSE(a.hasWarnings());
    EXPECT_EQ(a.labels[0].image, b.labels[0].image) << "the engine's code page reads as UTF-8 does";
    // Three runs of inked rows mean three text lines with blank rows between them.
    EXPECT_EQ(inkRuns(a.labels[0].image, a.labels[0].image.rect()), 3);
    const preview::Preview big = preview::renderLabel(utf8, 600);
    // 600 is a little less than three times 203: three lines of a sixth of an inch take 300 dots
    // against about 101.5, whose triple is 304.5. The tolerance of 6 covers that and the rounding.
    EXPECT_NEAR(big.labels[0].image.height(), 3 * a.labels[0].image.height(), 6) << "six lines to the inch";
}

// Bad label text ends in warnings, but a bad resolution throws. The ZPL here is well formed, so
// 150 is the only thing to refuse.
TEST(Input, AResolutionNoPrinterHasIsRefused) {
    EXPECT_THROW(preview::renderLabel("^XA^XZ", 150), std::invalid_argument);
}

} // namespace
