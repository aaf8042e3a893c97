// The program as main() starts it, reporting the title screen's first paint. It opens in its 800 x 600
// window (--window), the size of the bare window it is measured against.

#include <vector>

#include "brambleton.h"
#include "run.h"
#include "screens.h"
#include "startup_probe.h"

int main(int argc, char* argv[]) {
    std::vector<char*> args(argv, argv + argc);
    char window[] = "--window";
    args.push_back(window);
    args.push_back(nullptr);
    int count = argc + 1;
    return bt::runBrambleton(count, args.data(), [](bt::Brambleton& program) {
        new bt::bench::FirstPaintProbe(program.screens().loaded(bt::screen::kTitle));
    });
}
