/*
 * Defines the default constructors of the two overlap signatures outside their header.
 */
#include "World/ComponentOverlapSignatures.h"

#include "World/Actor.h"
#include "World/PrimitiveComponent.h"

FComponentBeginOverlapSignature::FComponentBeginOverlapSignature() = default;

FComponentEndOverlapSignature::FComponentEndOverlapSignature() = default;
