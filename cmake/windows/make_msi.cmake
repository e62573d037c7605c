# SPDX-License-Identifier: MIT
# Makes the Windows installer, an MSI package, with msitools' wixl from a
# folder that holds the program as the zip does:
#   cmake -DSTAGE=folder -DOUTPUT=file.msi -DVERSION=1.0.1.15 -DICON=file.ico
#         -DWIXL=/usr/bin/wixl -P make_msi.cmake
# The package installs per user, without administrator rights, into the
# user's own programs folder (%LOCALAPPDATA%\Programs), with a Start-menu
# entry; Windows lists it among the installed apps, with its uninstall.
# msiexec /i FILE /qn installs it silently, msiexec /x FILE /qn removes it.
# Every identifier is derived from the file's path, so the same files make
# the same package.
cmake_minimum_required(VERSION 3.25)

# The upgrade code names the program across versions; it never changes.
set(upgrade_code 5C1B8E4A-3F27-4C2D-9A61-7E0D4B2F9C13)
set(namespace 6BA7B811-9DAD-11D1-80B4-00C04FD430C8)

function(guid_of name out)
  string(UUID guid NAMESPACE ${namespace} NAME "tessaline-color-picker/${name}" TYPE SHA1 UPPER)
  set(${out} ${guid} PARENT_SCOPE)
endfunction()

function(id_of name out)
  string(SHA1 hash "${name}")
  string(SUBSTRING ${hash} 0 16 hash)
  set(${out} "i${hash}" PARENT_SCOPE)
endfunction()

# wixl reads the files by their paths from the folder of the description.
get_filename_component(wxs_dir ${OUTPUT} DIRECTORY)
file(RELATIVE_PATH icon ${wxs_dir} ${ICON})
# The elements of one folder of the stage, and of the folders inside it.
function(folder_elements relative indent out)
  set(text "")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${STAGE}/${relative} ${STAGE}/${relative}/*)
  list(SORT entries)
  foreach(entry IN LISTS entries)
    if(relative STREQUAL "")
      set(path ${entry})
    else()
      set(path ${relative}/${entry})
    endif()
    id_of(${path} id)
    if(IS_DIRECTORY ${STAGE}/${path})
      folder_elements(${path} "${indent}  " inner)
      string(APPEND text "${indent}<Directory Id=\"d${id}\" Name=\"${entry}\">\n${inner}")
      string(APPEND text "${indent}</Directory>\n")
    else()
      guid_of(${path} guid)
      string(APPEND text "${indent}<Component Id=\"c${id}\" Guid=\"${guid}\" Win64=\"yes\">\n")
      file(RELATIVE_PATH source ${wxs_dir} ${STAGE}/${path})
      string(APPEND text "${indent}  <File Id=\"f${id}\" Name=\"${entry}\" Source=\"${source}\" KeyPath=\"yes\"/>\n")
      string(APPEND text "${indent}</Component>\n")
      set_property(GLOBAL APPEND PROPERTY msi_components c${id})
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

folder_elements("" "            " program_files)
id_of(tessaline-color-picker.exe program_id)
guid_of(start-menu start_menu_guid)

set(component_refs "")
get_property(components GLOBAL PROPERTY msi_components)
foreach(component IN LISTS components)
  string(APPEND component_refs "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()

file(WRITE ${OUTPUT}.wxs "<?xml version=\"1.0\" encoding=\"utf-8\"?>
<Wix xmlns=\"http://schemas.microsoft.com/wix/2006/wi\">
  <Product Id=\"*\" Name=\"Tessaline Color Picker\" Language=\"1033\" Version=\"${VERSION}\"
           Manufacturer=\"The Tessaline developers\" UpgradeCode=\"${upgrade_code}\">
    <Package InstallerVersion=\"500\" Compressed=\"yes\" InstallScope=\"perUser\"
             Description=\"Tessaline Color Picker ${VERSION}\"/>
    <Media Id=\"1\" Cabinet=\"program.cab\" EmbedCab=\"yes\"/>
    <Icon Id=\"ProgramIcon\" SourceFile=\"${icon}\"/>
    <Property Id=\"ARPPRODUCTICON\" Value=\"ProgramIcon\"/>
    <Property Id=\"ARPNOMODIFY\" Value=\"1\"/>
    <Property Id=\"ARPNOREPAIR\" Value=\"1\"/>
    <Directory Id=\"TARGETDIR\" Name=\"SourceDir\">
      <Directory Id=\"LocalAppDataFolder\">
        <Directory Id=\"UserPrograms\" Name=\"Programs\">
          <Directory Id=\"INSTALLDIR\" Name=\"Tessaline Color Picker\">
${program_files}          </Directory>
        </Directory>
      </Directory>
      <Directory Id=\"ProgramMenuFolder\">
        <Component Id=\"StartMenuEntry\" Guid=\"${start_menu_guid}\" Win64=\"yes\">
          <Shortcut Id=\"StartMenuShortcut\" Name=\"Tessaline Color Picker\"
                    Target=\"[INSTALLDIR]tessaline-color-picker.exe\" WorkingDirectory=\"INSTALLDIR\"/>
          <RegistryValue Root=\"HKCU\" Key=\"Software\\Tessaline\\ColorPicker\" Name=\"StartMenuEntry\"
                         Type=\"integer\" Value=\"1\" KeyPath=\"yes\"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id=\"Program\" Level=\"1\">
${component_refs}      <ComponentRef Id=\"StartMenuEntry\"/>
    </Feature>
  </Product>
</Wix>
")
execute_process(COMMAND ${WIXL} -a x64 -o ${OUTPUT} ${OUTPUT}.wxs WORKING_DIRECTORY ${wxs_dir}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wixl could not make ${OUTPUT}")
endif()
