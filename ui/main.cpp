/*
 * Supplies the program's entry point, which creates and runs a CTbattlesimApp.
 */
#include "ui/app.h"

wxIMPLEMENT_APP(CTbattlesimApp);
