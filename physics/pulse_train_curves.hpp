// The plots of the pulse-train window: the power of the train over three periods, and one pulse
// on its own for pulses too short to see at the train's scale.
#pragma once

#include "physics/plot.hpp"
#include "physics/pulse_shape.hpp"
#include "physics/pulse_train_model.hpp"

namespace korvalin::physics {

// The power of the train at time t from the centre of one of its pulses, relative to the peak
// power: the sum of all pulses reaching t. Gaussian and sech² pulses so long that more than 32
// of them meet at every instant add up to the average power, to better than 1e-3 of it.
[[nodiscard]] double TrainProfile(const PulseTrainModel& model, double t);

// Power against time over three periods, the pulses centred at 0.5, 1.5 and 2.5 periods:
// the curve "power", the time in fs, ps, ns, µs, ms or s and the power in a unit from fW to PW
// chosen to read as a few digits; a horizontal mark at the average power. Every pulse is sampled
// densely around its peak, which the curve reaches however short the pulse.
[[nodiscard]] Plot TrainPower(const PulseTrainModel& model);

// True when the pulse's FWHM is under 1/100 of the three periods TrainPower spans: on a plot a
// few hundred pixels wide such a pulse is a spike of a few pixels, its shape not to be seen.
[[nodiscard]] bool PulseTooShortToSee(const PulseTrainModel& model);

// One pulse from −2 to +2 FWHM durations: the curve "power", vertical marks at ±half the FWHM
// and a horizontal one at the peak power.
[[nodiscard]] Plot SinglePulse(const PulseTrainModel& model);

}  // namespace korvalin::physics
