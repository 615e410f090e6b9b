/*
 * Opens shared libraries by name, binds one symbol from each and checks that the function pointer,
 * the open state and the error text agree for a good symbol, a missing symbol and a missing
 * library.
 */
#include "engine/SharedLibrary.h"

#include <cstddef>
#include <gtest/gtest.h>

namespace {
using StrLen = size_t(const char*);
}

// A library loaded on first use must say why it is missing rather than hand out null functions.
TEST(SharedLibraryTest, OpensBindsAndReportsWhatIsMissing)
{
    struct Case {
        const char* Library;
        const char* Symbol;
        // A missing symbol also counts as not open, even though the library itself was found.
        bool Open;
    };
    const Case cases[] = {
        { "libc.so.6", "strlen", true },
        { "libc.so.6", "tandeo_no_such_function", false },
        { "libtandeo-no-such-library.so.0", "strlen", false },
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.Library) + " " + c.Symbol);
        engine::SharedLibrary library(c.Library);
        StrLen* strLen = nullptr;
        library.Bind(strLen, c.Symbol);
        EXPECT_EQ(library.IsOpen(), c.Open);
        EXPECT_EQ(library.Error().empty(), c.Open);
        if (c.Open) {
            ASSERT_NE(strLen, nullptr);
            EXPECT_EQ(strLen("four"), 4u);
        } else {
            EXPECT_EQ(strLen, nullptr);
        }
    }
}
