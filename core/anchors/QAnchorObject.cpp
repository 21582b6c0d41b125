/*
 * Fills both handles on waking; QAnchorManager treats an empty _tr as a missing marker.
 */
#include "core/anchors/QAnchorObject.h"

void QAnchorObject::awake() {
    _tr = transform();
    _go = gameObject();
}
