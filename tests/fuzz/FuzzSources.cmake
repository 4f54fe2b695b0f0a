# The program code the fuzz targets reach: the readers of outside input and
# what they call. Only these are built with the fuzzing instrumentation.
set(TAVRIN_FUZZ_CODE
  app/DDataManager app/DEventWait app/LogCollectClass app/xmlInterface app/xmlInterfaceEntries
  app/xmlInterfaceLight app/xmlInterfaceMacros app/xmlInterfaceProfiles app/xmlInterfaceShippedLists
  app/XmlDepthGuard
  hid/DDeviceHidCmdSend hid/DDeviceKeyboardLink hid/DDeviceKeyPath hid/HidLibrary hid/HidPlatform hid/MainHidInterFace
  hid/getHidListThread hid/playMacroThread hid/DProfileKeyCache
  keys/keyboardButCustom keys/keyboardKeyTool keys/keyboardPage
  lighting/engine/lightColorTable lighting/engine/lightDealMain lighting/engine/lightDealMainKeyModes
  lighting/engine/lightDealMainReactive lighting/engine/lightDealMainSide lighting/engine/lightEffectMath
  lighting/engine/lightPacingThread lighting/engine/mouseLightDealMain
  lcd/DGifFrameListItem lcd/DLcdScreenAbout lcd/LcdPacket
  lcd/WidgetImageOperate
  mainwindow/IntelHexReader
  onboard/DOnboardPage onboard/onboardKeyboardKeyTool keys/SoftKeyboardButCustom
  lighting/editor/buildUpColorShowArea lighting/editor/SliderToolArea lighting/editor/BasicColorArea
  lighting/editor/BasicColorItem lighting/editor/deleteBasicColorItemTool keys/QtKeyVirtualKeyTable
  mouse/DMouseLightPage mouse/DMousePage mouse/mouseLayoutFile mouse/mouseLightButtonCustom
  widgets/ArrowWidget widgets/CbNotice widgets/dragShowArea widgets/sideLightButtonCustom widgets/SliderHold
  widgets/PressWatch)
set(TAVRIN_CORE_SOURCES)
foreach(code ${TAVRIN_FUZZ_CODE})
  list(APPEND TAVRIN_CORE_SOURCES ${CMAKE_SOURCE_DIR}/${code}.cpp)
  foreach(ext h ui)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${code}.${ext})
      list(APPEND TAVRIN_CORE_SOURCES ${CMAKE_SOURCE_DIR}/${code}.${ext})
    endif()
  endforeach()
endforeach()
file(GLOB_RECURSE fuzz_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lighting/engine/*.h)
list(APPEND TAVRIN_CORE_SOURCES ${fuzz_headers})
list(REMOVE_DUPLICATES TAVRIN_CORE_SOURCES)
