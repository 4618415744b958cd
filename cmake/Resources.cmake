# Turns content/ into the built-in resources. Most files are copied; the tools in tools/ make the rest.
set(BRAK_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(BRAK_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/brak)

add_custom_target(resources ALL)

# brak_add_resources(NAME FILE...): makes files that commands of the calling folder generate part of the resources.
function(brak_add_resources name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(resources ${name})
    set_property(GLOBAL APPEND PROPERTY BRAK_RESOURCES ${ARGN})
endfunction()

# brak_copy_resource(SOURCE PATH LIST): a command that copies one file, whose output is appended to LIST.
function(brak_copy_resource source path list)
    add_custom_command(OUTPUT ${BRAK_RESOURCE_DIR}/${path} DEPENDS ${source} COMMENT "Copying ${path}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${BRAK_RESOURCE_DIR}/${path})
    set(${list} ${${list}} ${BRAK_RESOURCE_DIR}/${path} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE authored CONFIGURE_DEPENDS RELATIVE ${BRAK_CONTENT_DIR} ${BRAK_CONTENT_DIR}/*.json ${BRAK_CONTENT_DIR}/*.svg)
list(FILTER authored EXCLUDE REGEX "\\.sound\\.json$")
foreach(path IN LISTS authored)
    brak_copy_resource(${BRAK_CONTENT_DIR}/${path} ${path} copies)
endforeach()

set(font_folders /usr/share/fonts/truetype/quicksand /usr/share/fonts/truetype/wqy)
find_file(BRAK_FONT Quicksand-Bold.ttf PATHS ${font_folders} REQUIRED)
find_file(BRAK_FALLBACK_FONT wqy-microhei.ttc PATHS ${font_folders} REQUIRED)
brak_copy_resource(${BRAK_FONT} gameDefaultFont.ttf copies)
brak_copy_resource(${BRAK_FALLBACK_FONT} fallbackFont.ttc copies)

brak_add_resources(copied_resources ${copies})

# A resource whose source has been deleted or renamed must not live on in an old build folder.
function(brak_remove_stale_resources)
    get_property(wanted GLOBAL PROPERTY BRAK_RESOURCES)
    file(GLOB_RECURSE stale ${BRAK_RESOURCE_DIR}/*)
    list(REMOVE_ITEM stale ${wanted})
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()
cmake_language(DEFER CALL brak_remove_stale_resources)
