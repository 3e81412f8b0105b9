/*
 * Carries out the Create Nulls command through the host's AEGP suites. nullNames derives both null
 * layer names, in UTF-16, and their expressions from the layer, source item and effect names.
 * linkNulls runs host calls one after another through HostSteps. These calls look up the effect,
 * its Start and End streams, its layer, composition and names. Then, inside one undo group, they
 * create the two nulls, set expressions on Start and End, and place each null at its point. Every
 * handle is disposed at the end through steps, whatever step the chain reached.
 */
#include "controls/null_linking.h"

#include "controls/text_encoding.h"
#include "engine/param_index.h"
#include "engine/param_points.h"

using namespace veltrace;

namespace {

// thisComp.layer("<name>").toComp([0,0,0]), the name escaped so that the
// expression names exactly that layer whatever characters it holds.
std::string expressionFor(const std::string& utf8Name) {
    return "thisComp.layer(\"" + escapeForExpression(utf8Name) + "\").toComp([0,0,0])";
}

// The point's fixed-point coordinates become doubles for the host's three-component position
// value.
AEGP_StreamValue2 positionOf(const PF_ParamDef& point, AEGP_StreamRefH stream) {
    AEGP_StreamValue2 value{};
    value.streamH = stream;
    // The host takes x and y from the value; z stays 0.
    value.val.three_d = {fixedToDouble(point.u.td.x_value), fixedToDouble(point.u.td.y_value), 0.0};
    return value;
}

}  // namespace

NullNames nullNames(const std::string& layerName, const std::string& sourceName, const std::string& effectName) {
    // An empty layer name falls back to the source item's name. Layer "", source "Solid 1" and
    // effect "Trace" give "Solid 1_Trace_Start".
    const std::string base = layerName.empty() ? sourceName : layerName;
    // Invalid UTF-8 becomes U+FFFD in the layer's name and its expression alike.
    const std::u32string start = decodeUtf8(base + "_" + effectName + "_Start");
    const std::u32string end = decodeUtf8(base + "_" + effectName + "_End");
    // Both the UTF-16 layer name and the UTF-8 expression are encoded from the same decoded code
    // points, so the expression names the layer that is created.
    return {encodeUtf16z(start), encodeUtf16z(end), expressionFor(encodeUtf8(start)), expressionFor(encodeUtf8(end))};
}

void linkNulls(PF_InData* in_data, PF_ParamDef* params[], AEGP_SuiteHandler& suites, HostSteps& steps) {
    // Every suite first: one that is missing must fail the command before
    // it changes anything, never between the start and end of the undo group.
    const AEGP_PFInterfaceSuite1* pfInterface = suites.PFInterfaceSuite1();
    const AEGP_StreamSuite2* streamSuite2 = suites.StreamSuite2();
    const AEGP_StreamSuite4* streamSuite4 = suites.StreamSuite4();
    const AEGP_LayerSuite5* layerSuite5 = suites.LayerSuite5();
    const AEGP_LayerSuite7* layerSuite7 = suites.LayerSuite7();
    const AEGP_DynamicStreamSuite3* dynamic3 = suites.DynamicStreamSuite3();
    const AEGP_UtilitySuite5* utility = suites.UtilitySuite5();
    const AEGP_CompSuite9* compSuite = suites.CompSuite9();
    // Each handle is built with its dispose function before any host call, so anything obtained
    // can be released at the end wherever the chain stopped.
    EffectHandle effect(suites.EffectSuite2()->AEGP_DisposeEffect);
    // The Start, End and effect streams are disposed with StreamSuite2, and the two position
    // streams with StreamSuite4.
    StreamHandle startStream(streamSuite2->AEGP_DisposeStream), endStream(streamSuite2->AEGP_DisposeStream),
        effectStream(streamSuite2->AEGP_DisposeStream);
    StreamHandle startPosition(streamSuite4->AEGP_DisposeStream), endPosition(streamSuite4->AEGP_DisposeStream);
    AEGP_LayerH layer = nullptr;
    AEGP_CompH comp = nullptr;
    A_char layerName[AEGP_MAX_LAYER_NAME_SIZE] = {};
    A_char sourceName[AEGP_MAX_ITEM_NAME_SIZE] = {};
    A_char effectName[AEGP_MAX_STREAM_NAME_SIZE] = {};

    // The order matters: the effect handle is needed for its streams, and the layer for its
    // composition and names.
    steps.run([&] { return pfInterface->AEGP_GetNewEffectForEffect(0, in_data->effect_ref, effect.out()); });
    steps.run([&] { return streamSuite4->AEGP_GetNewEffectStreamByIndex(0, effect.get(), kStart, startStream.out()); });
    steps.run([&] { return streamSuite4->AEGP_GetNewEffectStreamByIndex(0, effect.get(), kEnd, endStream.out()); });
    steps.run([&] { return pfInterface->AEGP_GetEffectLayer(in_data->effect_ref, &layer); });
    steps.run([&] { return layerSuite7->AEGP_GetLayerParentComp(layer, &comp); });
    steps.run([&] { return layerSuite5->AEGP_GetLayerName(layer, layerName, sourceName); });
    // The parent of the Start stream is the effect instance, whose stream name becomes part of
    // both null names.
    steps.run([&] { return dynamic3->AEGP_GetNewParentStreamRef(0, startStream.get(), effectStream.out()); });
    steps.run([&] { return streamSuite2->AEGP_GetStreamName(effectStream.get(), true, effectName); });

    // This records whether the undo group actually started, so that it is ended exactly when it
    // was begun, even after later steps fail.
    bool undoGroupBegun = false;
    // Names are built only after every lookup has succeeded; otherwise the buffers may hold
    // nothing.
    if (steps.ok()) {
        // The host's buffers may lack a terminator: read them within their size.
        const NullNames names = nullNames(boundedText(layerName, sizeof layerName),
                                          boundedText(sourceName, sizeof sourceName),
                                          boundedText(effectName, sizeof effectName));
        steps.run([&] { return utility->AEGP_StartUndoGroup("Tie Nulls"); });
        undoGroupBegun = steps.ok();
        AEGP_LayerH startNull = nullptr;
        AEGP_LayerH endNull = nullptr;
        // Both nulls are created in the composition of the effect's layer.
        steps.run([&] { return compSuite->AEGP_CreateNullInComp(names.startNull.data(), comp, nullptr, &startNull); });
        steps.run([&] { return compSuite->AEGP_CreateNullInComp(names.endNull.data(), comp, nullptr, &endNull); });
        // Each expression ties its point to its null's position converted into composition space.
        steps.run([&] { return streamSuite4->AEGP_SetExpression(0, startStream.get(), names.startExpression.c_str()); });
        steps.run([&] { return streamSuite4->AEGP_SetExpression(0, endStream.get(), names.endExpression.c_str()); });
        steps.run([&] {
            return streamSuite4->AEGP_GetNewLayerStream(0, startNull, AEGP_LayerStream_POSITION, startPosition.out());
        });
        steps.run([&] {
            // The null takes the point's current value, so it starts where that point is.
            AEGP_StreamValue2 value = positionOf(*params[kStart], startPosition.get());
            return streamSuite4->AEGP_SetStreamValue(0, startPosition.get(), &value);
        });
        steps.run([&] {
            return streamSuite4->AEGP_GetNewLayerStream(0, endNull, AEGP_LayerStream_POSITION, endPosition.out());
        });
        steps.run([&] {
            AEGP_StreamValue2 value = positionOf(*params[kEnd], endPosition.get());
            return streamSuite4->AEGP_SetStreamValue(0, endPosition.get(), &value);
        });
    }
    // The result is recorded with note rather than run, so the group is closed even after an
    // earlier step failed.
    if (undoGroupBegun) steps.note(utility->AEGP_EndUndoGroup());

    // Disposal errors are also reported through steps.
    startPosition.dispose(steps);
    endPosition.dispose(steps);
    effect.dispose(steps);
    startStream.dispose(steps);
    endStream.dispose(steps);
    effectStream.dispose(steps);
}
