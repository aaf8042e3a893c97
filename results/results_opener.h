#pragma once
// Opening the results screen with an activity's result, as the quiz and the boards do when they are marked.

#include "activity_result.h"

namespace bt {

struct Context;

// Opens the results screen over the screen on top. While it is open, opening it again only brings it to
// the front as it is.
void openResults(Context& context, const ActivityResult& result);
// From a screen whose results are coming, shaped as they will be but for the score: has the results
// screen's pictures made ready on the worker threads (one is drawn at random when the results open), and
// rehearses the results at full marks and at one short.
void prepareResults(Context& context, const ActivityResult& shape);

}  // namespace bt
