/*
 * Compiles a German locale, switches the whole process to it and checks that numbers are still
 * read and shown with a point, while the locale itself stays as the host set it.
 */
#include "engine/PropertyList.h"
#include "support/Testing.h"

#include <clocale>

namespace {

using namespace support;

TEST(HostLocale, WithADecimalCommaChangesNothingAndIsLeftAlone) {
    const TempFolder locales;
    const std::string compile = "localedef -i de_DE -f UTF-8 " + (locales.path / "de_DE.UTF-8").string();
    ASSERT_EQ(std::system(compile.c_str()), 0);
    // Makes setlocale look in the temporary folder, so the compiled locale need not be installed.
    setenv("LOCPATH", locales.path.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    unsetenv("LOCPATH");

    std::ofstream(locales.path / "list") << "<plist><dict><key>life</key><real>1.5</real></dict></plist>";
    // A parser that followed the locale would stop at the point and give 1.
    EXPECT_EQ(engine::PropertyList(locales.path / "list").number("life"), 1.5F);
    Player child;
    child.startDuel(division);
    EXPECT_THAT(child.duelQuestion(), testing::EndsWith(".0"));
    EXPECT_THAT(child.boxes(Side::Near).at(0).face, testing::HasSubstr("."));

    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    (void)std::setlocale(LC_ALL, "C");
}

} // namespace
