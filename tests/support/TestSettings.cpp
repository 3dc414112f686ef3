#include "support/TestSettings.h"

#include <gtest/gtest.h>

#include "core/settings/Global.h"

namespace {

// A test that loads other settings ends with them: the next one starts on the test settings again.
class Reload : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Global::LoadSettings(TestSettings::Path()); }
};

}  // namespace

bool TestSettings::LoadBeforeEveryTest()
{
    if (!Global::LoadSettings(Path())) return false;
    testing::UnitTest::GetInstance()->listeners().Append(new Reload);
    return true;
}
