// The editor program.
#include "editor/ui/editorprogram.h"

int main(int argc, char** argv) { return quendrel::RunEditor(argc, argv); }
