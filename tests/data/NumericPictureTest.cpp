#include "data/NumericPicture.h"

#include <gtest/gtest.h>

using data::formatPicture;

TEST(NumericPicture, FormatsLikeTheErpPictures) {
    struct Case {
        double value;
        const char* picture;
        const char* expected;
    } cases[] = {
        {4711, "00000000", "00004711"},
        {123456789, "00000000", "123456789"}, // more digits than positions: written in full
        {7, "000", "007"},
        {1234, "000", "1234"},
        {12.5, "0.000 Kg", "12,500 Kg"},
        {12.3456, "0.000 Kg", "12,346 Kg"},
        {1234.5, "#,##0.000", "1.234,500"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {0.5, "#,##0.000", "0,500"},
        {6, "00", "06"},
        {123.456, "#####0.00", "123,46"},
        {0, "#####0.00", "0,00"},
        {2.675, "0.00", "2,68"},
        {-2.5, "0.0", "-2,5"},
        {-0.004, "0.00", "0,00"}, // no negative zero
        {1.5, "0.##", "1,5"},
        {1, "0.##", "1"},
        {1.006, "0.0#", "1,01"},
        {9.999, "0.00", "10,00"},
        {42, "'Lote: '000", "Lote: 042"},
        {42, "\"N\"000\"!\"", "N042!"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);'zero'", "zero"},
        {5, "#", "5"},
        {0, "#", ""},
        {1234.5, "", "1234,5"}, // no picture: general format
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPicture(c.value, QString::fromUtf8(c.picture)), QString::fromUtf8(c.expected))
            << c.value << " with " << c.picture;
}

TEST(NumericPicture, UsesTheGivenSeparators) {
    EXPECT_EQ(formatPicture(1234.5, "#,##0.00", '.', ','), "1,234.50");
}
