// Where fields land, measured in the picture's pixels: ^FO, ^FT and ^LH,
// ^FB wrapping, ^GB and ^GC sizes, ^FR, and accented text through ^CI28.
#include "PreviewTestSupport.h"

#include "preview/FieldPainters.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace previewtest;

namespace {

QByteArray n(int v) {
    return QByteArray::number(v);
}

TEST(Placement, BoxesAndCirclesTakeTheirSizeInDotsAtEveryResolution) {
    for (const int dpi : {203, 300, 600}) {
        SCOPED_TRACE(dpi);
        const int k = dpi / 100; // 2, 3, 6
        const int x = 50 * k, y = 40 * k, w = 200 * k, h = 80 * k, t = 3 * k;
        const preview::LabelPicture label =
            single("^XA^PW" + n(4 * dpi) + "^LL" + n(3 * dpi) + "^FO" + n(x) + "," + n(y) + "^GB" + n(w) +
                       "," + n(h) + "," + n(t) + "^FS^XZ",
                   dpi);
        EXPECT_EQ(label.image.size(), QSize(4 * dpi, 3 * dpi));
        EXPECT_EQ(inkBounds(label.image), QRect(x, y, w, h));
        // The border is drawn inside the box, t dots thick.
        EXPECT_TRUE(isBlack(label.image, x + t - 1, y + h / 2));
        EXPECT_FALSE(isBlack(label.image, x + t, y + h / 2));
        EXPECT_TRUE(isBlack(label.image, x + w / 2, y + h - t));
        EXPECT_FALSE(isBlack(label.image, x + w / 2, y + h - t - 1));

        const preview::LabelPicture circle =
            single("^XA^FO" + n(x) + "," + n(y) + "^GC" + n(h) + ",4^FS^XZ", dpi);
        const QRect ring = inkBounds(circle.image);
        EXPECT_NEAR(ring.left(), x, 1);
        EXPECT_NEAR(ring.width(), h, 1);
        EXPECT_NEAR(ring.height(), h, 1);
        EXPECT_FALSE(isBlack(circle.image, x + h / 2, y + h / 2)) << "a ring, not a disc";
    }
}

TEST(Placement, TypesetBoxesStandOnTheirOriginAndLabelHomeShiftsEverything) {
    const preview::LabelPicture typeset = single("^XA^FT100,200^GB50,40,40^FS^XZ");
    EXPECT_EQ(inkBounds(typeset.image), QRect(100, 160, 50, 40));
    const preview::LabelPicture homed = single("^XA^LH30,20^FT100,200^GB50,40,40^FS^XZ");
    EXPECT_EQ(inkBounds(homed.image), QRect(130, 180, 50, 40));
}

TEST(Placement, TextByFieldOriginAndByBaseline) {
    for (const int dpi : {203, 300, 600}) {
        SCOPED_TRACE(dpi);
        const int h = dpi / 5;
        const QByteArray font = "^A0N," + n(h) + "," + n(h);
        // ^FO: the character cell's top left corner; capitals start near it.
        const QRect byOrigin = inkBounds(single("^XA^FO100,100" + font + "^FDHEH^FS^XZ", dpi).image);
        EXPECT_GE(byOrigin.left(), 100);
        EXPECT_LE(byOrigin.left(), 100 + h / 6);
        EXPECT_GE(byOrigin.top(), 100);
        EXPECT_LE(byOrigin.top(), 100 + h / 5);
        EXPECT_LE(byOrigin.bottom(), 100 + h);
        // ^FT: the baseline; capitals sit on it.
        const QRect byBaseline = inkBounds(single("^XA^FT100,300" + font + "^FDHEH^FS^XZ", dpi).image);
        EXPECT_NEAR(byBaseline.bottom(), 299, 1);
        EXPECT_EQ(byBaseline.width(), byOrigin.width());
        // ^LH moves both by the same dots.
        const QRect homed = inkBounds(single("^XA^LH17,9^FO100,100" + font + "^FDHEH^FS^XZ", dpi).image);
        EXPECT_EQ(homed, byOrigin.translated(17, 9));
    }
}

TEST(Placement, FontSizesScaleTheLetters) {
    const QRect small = inkBounds(single("^XA^FO50,50^A0N,30,30^FDHHHH^FS^XZ").image);
    const QRect tall = inkBounds(single("^XA^FO50,50^A0N,60,30^FDHHHH^FS^XZ").image);
    const QRect big = inkBounds(single("^XA^FO50,50^A0N,60,60^FDHHHH^FS^XZ").image);
    EXPECT_NEAR(tall.height(), 2 * small.height(), 2);
    EXPECT_NEAR(tall.width(), small.width(), 2) << "the width follows w, not h";
    EXPECT_NEAR(big.width(), 2 * small.width(), 3);
    // A bitmap font is magnified in whole steps of its cell.
    const QRect a1 = inkBounds(single("^XA^FO50,50^AAN,9,5^FDHHHH^FS^XZ").image);
    const QRect a3 = inkBounds(single("^XA^FO50,50^AAN,27,15^FDHHHH^FS^XZ").image);
    EXPECT_NEAR(a3.height(), 3 * a1.height(), 3);
}

TEST(Placement, FieldBlocksWrapJustifyAndGrowUpFromABaseline) {
    const QByteArray words = "^FDum dois tres quatro cinco seis sete oito nove dez^FS";
    const preview::LabelPicture left = single("^XA^FO50,50^A0N,30,30^FB250,5,10,L" + words + "^XZ");
    const QRect block = inkBounds(left.image);
    EXPECT_GE(block.left(), 50);
    EXPECT_LE(block.right(), 300);
    EXPECT_EQ(inkRuns(left.image, QRect(0, 0, 812, 400)), 3) << "three lines of 250 dots";
    EXPECT_TRUE(left.warnings.isEmpty());

    const QRect centred = inkBounds(single("^XA^FO50,50^A0N,30,30^FB300,1,0,C^FDmeio^FS^XZ").image);
    EXPECT_NEAR((centred.left() + centred.right()) / 2.0, 200, 3);
    const QRect right = inkBounds(single("^XA^FO50,50^A0N,30,30^FB300,1,0,R^FDfim^FS^XZ").image);
    EXPECT_NEAR(right.right(), 349, 3);

    // ^FT with ^FB: the baseline of the block's last possible line.
    const QRect typeset = inkBounds(single("^XA^FT50,300^A0N,30,30^FB250,3,10^FDH^FS^XZ").image);
    EXPECT_NEAR(typeset.bottom(), 300 - 2 * 40 - 1, 1);

    // "\&" breaks a line; a word wider than the block is cut with a hyphen.
    const preview::LabelPicture forced = single("^XA^FO50,50^A0N,30,30^FB600,4^FDa\\&b\\&c^FS^XZ");
    EXPECT_EQ(inkRuns(forced.image, QRect(0, 0, 812, 400)), 3);
    const preview::LabelPicture cut = single("^XA^FO50,50^A0N,30,30^FB100,4^FDPRE-ETIQUETAGEM^FS^XZ");
    EXPECT_LE(inkBounds(cut.image).right(), 150);
    EXPECT_GE(inkRuns(cut.image, QRect(0, 0, 812, 400)), 2);

    const preview::LabelPicture overflow = single("^XA^FO50,50^A0N,30,30^FB100,1" + words + "^XZ");
    EXPECT_EQ(warningKeys(overflow.warnings), (std::vector<std::string>{"OutsideLabel ^FD"}))
        << "text past the last line is printed over it, and said";
}

// A word wider than its block is cut at the block's edge line after line,
// however long it is: each cut line is as full as a hyphen allows, and the
// pieces give the word back.
TEST(Placement, ALongWordFillsEveryLineOfItsBlock) {
    const preview::ZplFont font = preview::resolveZplFont({'0', 30, 30});
    const auto width = [&](const QString& text) { return preview::textAdvance(font, text); };
    QString word;
    for (int i = 0; word.size() < 10'000; ++i)
        word += QChar(i % 2 ? u'a' + i % 26 : u'A' + i % 23); // wide and narrow letters
    struct Case {
        const char* name;
        QString text;
        int hangingIndent;
        QStringList before; // whole lines ahead of the word
    };
    const Case cases[] = {
        {"the word alone", word, 0, {}},
        {"after a word, indented", QStringLiteral("Lote ") + word, 40, {QStringLiteral("Lote")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const preview::FieldBlock block{250, 400, 0, 'L', c.hangingIndent};
        const QList<preview::BlockLine> lines = preview::blockLines(font, c.text, block);
        ASSERT_GT(lines.size(), c.before.size() + 1);
        const double room = 250 - (c.before.isEmpty() ? 0 : c.hangingIndent);
        QString pieces;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const preview::BlockLine& line = lines[i];
            if (i < c.before.size()) {
                EXPECT_EQ(line.text, c.before[i]);
                continue;
            }
            EXPECT_EQ(line.indent, 250 - room);
            EXPECT_LE(width(line.text + (line.text.endsWith(u'-') ? "" : "-")), room) << i;
            if (i + 1 < lines.size()) {
                ASSERT_TRUE(line.text.endsWith(u'-')) << i;
                const QString piece = line.text.chopped(1);
                EXPECT_GT(width(piece + word[pieces.size() + piece.size()] + u'-'), room) << "line " << i;
                pieces += piece;
            } else {
                pieces += line.text;
            }
        }
        EXPECT_EQ(pieces, word);
    }
}

TEST(Placement, TurnedTextKeepsItsOrigin) {
    const QRect normal = inkBounds(single("^XA^FO100,100^A0N,40,40^FDHELLO^FS^XZ").image);
    for (const char* o : {"R", "I", "B"}) {
        SCOPED_TRACE(o);
        const QRect turned =
            inkBounds(single(QByteArray("^XA^FO100,100^A0") + o + ",40,40^FDHELLO^FS^XZ").image);
        EXPECT_GE(turned.left(), 100);
        EXPECT_GE(turned.top(), 100);
        if (QByteArray(o) == "I")
            EXPECT_NEAR(turned.width(), normal.width(), 2);
        else
            EXPECT_NEAR(turned.height(), normal.width(), 2);
    }
}

TEST(Placement, ReversedFieldsInvertWhatLiesUnder) {
    const preview::LabelPicture label =
        single("^XA^FO100,100^GB200,100,100^FS^FO120,120^FR^A0N,60,60^FDHH^FS^FO400,100^FR^GB50,50,50^FS^XZ");
    // The text is cut out of the black box: white inside it, nothing outside.
    const QRect text(120, 120, 100, 60);
    int white = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            white += !isBlack(label.image, x, y);
    EXPECT_GT(white, 200);
    EXPECT_EQ(inkBounds(label.image, QRect(0, 0, 390, 609)), QRect(100, 100, 200, 100));
    EXPECT_EQ(inkBounds(label.image, QRect(390, 0, 422, 609)), QRect(400, 100, 50, 50))
        << "on white paper a reversed box is black";
}

// Accented text drawn as the right letters: the same picture whichever way
// the bytes spell it, and the same as the letters drawn directly in the font.
TEST(Placement, AccentedTextThroughUtf8IsDrawnAsItsLetters) {
    const QString word = QStringLiteral("Família Ação Nº");
    auto render = [](const QByteArray& head, const QByteArray& data) {
        return single("^XA" + head + "^FO40,40^A0N,60,60" + data + "^FS^XZ").image;
    };
    const QImage utf8 = render("^CI28", "^FD" + word.toUtf8());
    EXPECT_EQ(render("^CI28", "^FH^FDFam_C3_ADlia A_C3_A7_C3_A3o N_C2_BA"), utf8) << "^FH escapes";
    EXPECT_EQ(render("^CI0", "^FDFam\xedlia A\xe7\xe3o N\xba"), utf8) << "the code page";
    EXPECT_NE(render("^CI28", "^FDFamilia Acao No"), utf8) << "the accents show";
    EXPECT_NE(render("^CI0", "^FD" + word.toUtf8()), utf8) << "UTF-8 bytes read as the code page";

    // The letters themselves, drawn in the preview's font at the same place.
    QImage reference(utf8.size(), QImage::Format_RGB32);
    reference.fill(Qt::white);
    const preview::ZplFont f = preview::resolveZplFont({'0', 60, 60});
    QPainter p(&reference);
    p.setFont(f.font);
    p.setPen(Qt::black);
    p.translate(40, 40 + f.baseline);
    p.scale(f.xScale, 1);
    p.drawText(QPointF(0, 0), word);
    p.end();
    EXPECT_EQ(reference.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither), utf8);
}

} // namespace
