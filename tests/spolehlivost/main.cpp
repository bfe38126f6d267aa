// Runs the hostile flights with a GUI application around them: the image
// canvas needs fonts for its labels. At the end it says how many ran.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>

#include "tests/spolehlivost/Plany.h"

namespace {

class TSouhrnLetu final : public testing::Environment {
 public:
  void TearDown() override {
    using namespace oblakar::spolehlivost;
    const TStatistika s = Statistika();
    std::printf(
        "[spolehlivost] hostile flights: %d through the model and the plot, %d through "
        "oblakar-let, %d in all; slowest in process %.2f s (%s)\n",
        s.LetuModelu, s.LetuBehu, s.LetuModelu + s.LetuBehu, s.NejdelsiSekund,
        s.NejdelsiLet.c_str());
    std::printf(
        "[spolehlivost] in process: %d ended by time, %d at the ground, %d failed; %d redrew "
        "on a range doubling\n",
        s.Konce[1], s.Konce[2], s.Konce[3], s.Prekresleni);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new TSouhrnLetu);
  return RUN_ALL_TESTS();
}
