// The OpenFX C interface: every header the OFX parts need. The build puts
// either ofxapi/ (our own declaration of the interface) or the published
// headers (VELTRACE_OFX_SDK) on the include path; the same names and types
// are used either way.
#pragma once

#include <ofxCore.h>
#include <ofxDialog.h>
#include <ofxDrawSuite.h>
#include <ofxGPURender.h>
#include <ofxImageEffect.h>
#include <ofxInteract.h>
#include <ofxMemory.h>
#include <ofxMessage.h>
#include <ofxMultiThread.h>
#include <ofxOld.h>
#include <ofxParam.h>
#include <ofxParametricParam.h>
#include <ofxPixels.h>
#include <ofxProgress.h>
#include <ofxProperty.h>
#include <ofxTimeLine.h>
