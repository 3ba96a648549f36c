#include "frame/registration/Registration.h"

void connectSeams() {}
