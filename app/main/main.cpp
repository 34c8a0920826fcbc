// Program entry.
#include "app/startup.h"

int main(int argc, char** argv) { return BrivexMain(argc, argv); }
