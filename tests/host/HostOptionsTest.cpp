/*
 * Checks how the host's command line becomes options: the defaults, every option given at once,
 * and the refusals. parseOptions yields a result that tests false on failure and puts the reason
 * into the error string.
 */
#include "HostOptions.h"

#include <gtest/gtest.h>

using host::parseOptions;

TEST(HostOptions, DefaultsAndEveryOption) {
    QString error;
    auto o = parseOptions({"erp-host"}, &error);
    ASSERT_TRUE(o) << error.toStdString();
    EXPECT_EQ(o->language, "1");
    EXPECT_EQ(o->company, "1");
    EXPECT_FALSE(o->nonModal);
    EXPECT_TRUE(o->conninfo.isEmpty());
    // -1 stands for an option not given, which is distinct from 0; on the command line -1 is
    // refused.
    EXPECT_EQ(o->autoCloseSeconds, -1);

    o = parseOptions({"erp-host", "--language", "abc", "--company", "12", "--module", "/x/libprelabel.so",
                      "--non-modal", "--conninfo", "dbname=torel host=/tmp/s", "--auto-close", "3",
                      "--screenshot", "/tmp/shot.png"},
                     &error);
    ASSERT_TRUE(o) << error.toStdString();
    EXPECT_EQ(o->language, "abc") << "handed over as given";
    EXPECT_EQ(o->company, "12");
    EXPECT_EQ(o->modulePath, "/x/libprelabel.so");
    EXPECT_TRUE(o->nonModal);
    EXPECT_EQ(o->conninfo, "dbname=torel host=/tmp/s");
    EXPECT_EQ(o->autoCloseSeconds, 3);
    EXPECT_EQ(o->screenshot, "/tmp/shot.png");
}

TEST(HostOptions, RefusesBadValues) {
    // In order: a company that is not a number, a negative delay, an unknown option, a stray
    // argument, and an option without its value.
    const QStringList bad[] = {
        {"erp-host", "--company", "doze"}, {"erp-host", "--auto-close", "-1"},
        {"erp-host", "--unknown"},         {"erp-host", "extra"},
        {"erp-host", "--language"},
    };
    for (const QStringList& args : bad) {
        // Declared inside the loop, so a message from an earlier case cannot satisfy the check
        // below.
        QString error;
        EXPECT_FALSE(parseOptions(args, &error)) << args.join(' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}
