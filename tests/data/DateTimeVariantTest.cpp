#include "data/DateTime.h"
#include "data/Variant.h"

#include <gtest/gtest.h>

using namespace data;

TEST(DateTime, DaysSince1899) {
    EXPECT_DOUBLE_EQ(toDays(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_DOUBLE_EQ(toDays(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
    const QDateTime dt(QDate(2026, 12, 15), QTime(23, 59, 59, 500));
    EXPECT_EQ(fromDays(toDays(dt)), dt);
    // rounding just below midnight reaches the next day, not 24:00
    const QDateTime midnight(QDate(2026, 12, 16), QTime(0, 0));
    EXPECT_EQ(fromDays(toDays(midnight) - 1e-11), midnight);
}

TEST(DateTime, ShortDateFormat) {
    EXPECT_EQ(formatShortDate(QDate(2026, 3, 7)), "07/03/2026");
    EXPECT_EQ(parseShortDate(" 7/3/2026 "), QDate(2026, 3, 7));
    EXPECT_FALSE(parseShortDate("31/02/2026").isValid());
    EXPECT_FALSE(parseShortDate("2026-03-07").isValid());
}

TEST(Variant, ConvertsLikeTheErpLayer) {
    EXPECT_TRUE(Variant().isNull());
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_EQ(Variant().toDouble(), 0.0);
    EXPECT_EQ(Variant(815.0).toString(), "815");
    EXPECT_EQ(Variant(12.5).toString(), "12.5");
    EXPECT_EQ(Variant(" 42 ").toInt(), 42);
    EXPECT_THROW(Variant("abc").toDouble(), std::invalid_argument);
    EXPECT_EQ(Variant::fromDateTime(QDateTime(QDate(2026, 1, 2), QTime(0, 0))).toString(), "02/01/2026");
    EXPECT_TRUE(Variant("1").toBool());
    EXPECT_FALSE(Variant(0).toBool());
    EXPECT_EQ(Variant(int64_t{1}), Variant(1));
    EXPECT_FALSE(Variant(1) == Variant(1.0)); // a different kind is a different value
}
