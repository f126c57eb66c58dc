// The tool-bar pictures of the optics windows, each painted in the icons' design units.
#pragma once

class QPainter;

namespace korvalin::optics {

void PaintSpectralIcon(QPainter& p);
void PaintRefractionIcon(QPainter& p);
void PaintFabryPerotIcon(QPainter& p);
void PaintFocussingIcon(QPainter& p);
void PaintShortPulsesIcon(QPainter& p);
void PaintPulseTrainsIcon(QPainter& p);
void PaintGaussianBeamIcon(QPainter& p);
void PaintPhaseMatchingIcon(QPainter& p);
void PaintLaserIcon(QPainter& p);

}  // namespace korvalin::optics
