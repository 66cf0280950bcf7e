/*
 * Entry point: main passes spool2rec::PrstMain to prst::FilterMain and returns its result.
 */
#include "prst/frame.h"
#include "spool2rec.h"

int main(int, char**) { return prst::FilterMain(spool2rec::PrstMain); }
