/*
 * Starts rdw2rec by handing its driver to the filter frame, whose result becomes the exit status.
 */
#include "prst/frame.h"
#include "rdw2rec.h"

int main(int, char**) { return prst::FilterMain(rdw2rec::PrstMain); }
