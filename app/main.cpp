/*
 * Hands the arguments to RunEditor and returns its exit status.
 */
#include "app/startup.h"

int main(int argc, char* argv[]) { return quilvo::RunEditor(argc, argv); }
