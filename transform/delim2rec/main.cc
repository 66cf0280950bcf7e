/*
 * Starts delim2rec by handing its driver to the filter frame, whose result becomes the exit
 * status.
 */
#include "delim2rec.h"
#include "prst/frame.h"

int main(int, char**) { return prst::FilterMain(delim2rec::PrstMain); }
