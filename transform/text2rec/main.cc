/*
 * Entry point: main passes text2rec::PrstMain to prst::FilterMain and returns its result.
 */
#include "prst/frame.h"
#include "text2rec.h"

int main(int, char**) { return prst::FilterMain(text2rec::PrstMain); }
