#pragma once

#include "pages/commun/ContextePage.h"
#include "pages/commun/EnteteEtPied.h"
#include "platform/Traduction.h"

namespace tarvo {

// The drawer of the photographs' page (`Photos`): for each diameter photographed, the picture
// the windows were found on with each window outlined and labelled Zn, what was found (mask
// or disc, centre, scale) and what went wrong, the balance of every zone (the difference of
// its two windows against the knife's position, passage by passage, each null marked), and
// the table of the readings with their standard errors; the printed page when
// `ModeImpression` is set.
void AffichePhotos(ContextePage& page);

inline constexpr TitreParForme TitrePhotos{TARVO_NOOP("Pages", "Lectures par photos du couteau"),
                                           TARVO_NOOP("Pages", "Lectures par photos du couteau"),
                                           TARVO_NOOP("Pages", "Lectures par photos du couteau")};

} // namespace tarvo
