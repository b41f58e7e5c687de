// Which build of stage 1 this program is: the second build reads its own maps,
// loads the boss at the set-up and checks the CD drive at the stage pass.
#pragma once

extern const bool kSecondBuild;
