/*
 * Keeps a bundle asset referenced from this component's creation to its destruction; a kind
 * without a registered manager is skipped.
 */
#include "framework/resources/InstanceAssetRefHolder.h"

#include "framework/resources/bundles/AssetManager.h"

void InstanceAssetRefHolder::OnCreate() {
    if (AssetManager* resMgr = AssetManager::getResourceMgr(resType)) resMgr->addRef(assetName);
}

void InstanceAssetRefHolder::OnDestroy() {
    if (AssetManager* resMgr = AssetManager::getResourceMgr(resType)) resMgr->RemoveRef(assetName);
}
