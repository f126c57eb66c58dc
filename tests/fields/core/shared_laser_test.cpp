// The run's one laser: a change is taken whole or not at all and told to every listener with its
// source, a forgotten listener is told nothing, also when it is forgotten while others are told.
#include "fields/core/shared_laser.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace korvalin::fields {
namespace {

using physics::kLaserAveragePower;
using physics::kLaserBeamQuality;
using physics::kLaserWavelength;

TEST(SharedLaser, TakesEveryValueOrNoneAndTellsEachListenerWhoChangedIt) {
  SharedLaser laser;
  std::vector<const void*> told;
  const int first = laser.Listen([&told](const void* source) { told.push_back(source); });
  const int second = laser.Listen([&told](const void* source) { told.push_back(source); });
  const int me = 0;
  const LaserValue refused[] = {{kLaserWavelength, 1064e-9}, {kLaserBeamQuality, 0.5}};
  EXPECT_FALSE(laser.Set(refused, &me));
  EXPECT_EQ(laser.Model().Wavelength, 800e-9) << "the wavelength before the refused M² is not kept";
  EXPECT_TRUE(told.empty());
  const LaserValue taken[] = {{kLaserWavelength, 1064e-9}, {kLaserAveragePower, 5}};
  EXPECT_TRUE(laser.Set(taken, &me));
  EXPECT_EQ(laser.Model().Wavelength, 1064e-9);
  EXPECT_EQ(laser.Model().AveragePower, 5);
  EXPECT_EQ(told, (std::vector<const void*>{&me, &me}));
  laser.Forget(first);
  laser.Assign(physics::LaserModel{}, nullptr);
  EXPECT_EQ(told.size(), 3U);
  laser.Forget(second);
}

TEST(SharedLaser, AListenerForgottenWhileOthersAreToldIsNotToldAnyMore) {
  SharedLaser laser;
  int later = -1;
  int toldLater = 0;
  static_cast<void>(laser.Listen([&laser, &later](const void*) { laser.Forget(later); }));
  later = laser.Listen([&toldLater](const void*) { ++toldLater; });
  laser.Assign(physics::LaserModel{}, nullptr);
  laser.Assign(physics::LaserModel{}, nullptr);
  EXPECT_EQ(toldLater, 0);
}

}  // namespace
}  // namespace korvalin::fields
