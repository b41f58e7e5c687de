// emsprobe.ovp: the launcher's first child; it answers 0 when expanded memory
// is usable and 1, after saying why, when it is not.
#include "setup/emsprobe.h"

int main() { return emsprobe::Probe(); }
