// A chart library left from another build: without the version entry, or with another version.
#include "fields/plot_view.hpp"

#ifdef KORVALIN_STALE_VERSION
extern "C" Q_DECL_EXPORT int korvalin_plot_library_version() { return KORVALIN_STALE_VERSION; }
#endif
// Never to be called: the loader must refuse the library before it gets here.
extern "C" Q_DECL_EXPORT const korvalin::fields::PlotLibrary* korvalin_plot_library() { return nullptr; }
