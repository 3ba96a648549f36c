/*
 * Holds the one set of drawing commands shared by all callers, which starts out empty until its
 * functions are plugged in.
 */
#include "circuits/editing/ZeichnungsBefehle.h"

ZeichnungsBefehle& zeichnungsBefehle()
{
    static ZeichnungsBefehle befehle;
    return befehle;
}
